/* The floor for the whole-process load figure: read the whole file into
   memory and find every line end, nothing else. Prints the line count.
   Usage: read_lines FILE */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: read_lines FILE\n");
        return 2;
    }
    int fd = open(argv[1], O_RDONLY);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) {
        fprintf(stderr, "read_lines: cannot read %s\n", argv[1]);
        return 1;
    }
    size_t size = (size_t)st.st_size;
    char* data = malloc(size ? size : 1);
    if (!data) abort();
    size_t got = 0;
    while (got < size) {
        ssize_t n = read(fd, data + got, size - got);
        if (n <= 0) break;
        got += (size_t)n;
    }
    close(fd);
    size_t lines = 0;
    const char* p = data;
    const char* end = data + got;
    while ((p = memchr(p, '\n', (size_t)(end - p)))) {
        ++lines;
        ++p;
    }
    printf("%zu lines\n", lines);
    return 0;
}
