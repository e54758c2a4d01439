// Texts looked up with a context: the key is gettext's, the context never shows.
#include <gtest/gtest.h>

#include <string>

#include "base/Translate.h"
#include "base/TranslateContext.h"

namespace {

TEST(TranslateContextTest, LooksUpTheContextKeyAndShowsOnlyTheText) {
    SetTranslateHook([](std::string_view key) {
        if (key == std::string_view("female\x04" "first cousin")) return std::string("Cousine");
        if (key == std::string_view("male\x04" "first cousin")) return std::string("Cousin");
        return std::string(key);  // no translation: the key comes back
    });
    EXPECT_EQ(trc("female", "first cousin"), "Cousine");
    EXPECT_EQ(trc("male", "first cousin"), "Cousin");
    EXPECT_EQ(trc("male", "partner"), "partner");
    SetTranslateHook({});
    EXPECT_EQ(trc("female", "first cousin"), "first cousin");
}

}  // namespace
