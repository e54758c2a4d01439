/* The peer for the whole-process load figure: a general INI parser (inih)
   reading a neighborhood file and keeping a copy of every section name, key
   and value, as a program built on it would. Prints how many values it kept.
   Usage: inih_keep FILE */
#include <ini.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct entry {
    char* section;
    char* name;
    char* value;
};

struct kept {
    struct entry* entries;
    size_t count;
    size_t capacity;
    char* section; /* the copy of the current section name, shared by its entries */
};

static char* copy(const char* text) {
    size_t n = strlen(text) + 1;
    char* c = malloc(n);
    if (!c) abort();
    memcpy(c, text, n);
    return c;
}

static int keep(void* user, const char* section, const char* name, const char* value) {
    struct kept* k = user;
    if (!k->section || strcmp(k->section, section) != 0) k->section = copy(section);
    if (k->count == k->capacity) {
        k->capacity = k->capacity ? k->capacity * 2 : 1024;
        k->entries = realloc(k->entries, k->capacity * sizeof *k->entries);
        if (!k->entries) abort();
    }
    k->entries[k->count].section = k->section;
    k->entries[k->count].name = copy(name);
    k->entries[k->count].value = copy(value);
    ++k->count;
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: inih_keep FILE\n");
        return 2;
    }
    struct kept k = {0};
    if (ini_parse(argv[1], keep, &k) < 0) {
        fprintf(stderr, "inih_keep: cannot read %s\n", argv[1]);
        return 1;
    }
    printf("%zu values\n", k.count);
    return 0;
}
