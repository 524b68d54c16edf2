/*
 * Drives a ResourceStore rooted in the test data and checks what it returns, counts and logs.
 * Sprites are asked for by a path without a file extension, and sprites cut from one picture share
 * a single texture. The decode and live-texture counters show when a texture is reused, kept or
 * dropped; unloadUnused() is the call that releases one nobody holds. Paths that lead nowhere are
 * checked by the returned value and the log together, so the fixture silences the log and empties
 * it before each test.
 */
#include "platform/media/ResourceStore.hpp"

#include <gtest/gtest.h>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace {

struct ResourceStoreTest : ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so the store's counters start from
    // zero every time.
    ResourceStoreTest() : store(LIRABELLE_TEST_DATA_DIR "/store") {
        Log::setQuiet(true);
        Log::clearLines();
    }
    ResourceStore store;
};

TEST_F(ResourceStoreTest, SpritesOfAnAssetInManifestOrderWithTheirGeometry) {
    std::vector<SpritePtr> all = store.loadAll("Sprites/botones/categoria");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "categoria_0");
    EXPECT_EQ(all[1]->name, "categoria_1");
    EXPECT_EQ(all[0]->rect, (PixelRect{0, 0, 4, 4}));
    EXPECT_FLOAT_EQ(all[0]->pivotX, 2.0f);  // default: the centre
    EXPECT_FLOAT_EQ(all[0]->pixelsPerUnit, 2.0f);  // from the root
    // The width in units is the pixel width divided by the pixels per unit: 4 / 2 = 2.
    EXPECT_FLOAT_EQ(all[0]->widthUnits(), 2.0f);
    EXPECT_FLOAT_EQ(all[1]->pivotX, 0.0f);
    EXPECT_FLOAT_EQ(all[1]->pivotY, 1.0f);
    EXPECT_FLOAT_EQ(all[1]->pixelsPerUnit, 1.0f);  // its own
    EXPECT_EQ(all[1]->border, (SpriteBorder{1, 1, 1, 1}));
    EXPECT_EQ(all[0]->texture, all[1]->texture);
    EXPECT_TRUE(all[0]->texture->readable());
    // Without a sprite name the first sprite of the manifest is returned.
    EXPECT_EQ(store.loadSprite("Sprites/botones/categoria")->name, "categoria_0");
    EXPECT_EQ(store.loadSprite("Sprites/botones/categoria", "categoria_1"), all[1]);
    EXPECT_EQ(store.spriteCount("Sprites/botones/categoria"), 2);
}

TEST_F(ResourceStoreTest, PixelsArePremultipliedAndRowsCountFromTheTop) {
    SpritePtr s = store.loadSprite("Sprites/botones/categoria");
    const Texture& t = *s->texture;
    ASSERT_EQ(t.width(), 8);
    ASSERT_EQ(t.height(), 4);
    EXPECT_EQ(t.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(t.pixel(7, 3), 0xFF0000FFu);
    uint32_t half = t.pixel(5, 0);  // green at alpha 128, premultiplied
    EXPECT_EQ(half >> 24, 128u);
    // Full green scaled by its alpha is 255 * 128 / 255 = 128, so green equals alpha here. A
    // texture kept unpremultiplied would read 255.
    EXPECT_EQ((half >> 8) & 0xFF, 128u);
}

TEST_F(ResourceStoreTest, APictureWithoutManifestIsOneCentredSprite) {
    SpritePtr s = store.loadSprite("Sprites/solo");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, "solo");
    EXPECT_EQ(s->rect, (PixelRect{0, 0, 2, 2}));
    EXPECT_FLOAT_EQ(s->pivotX, 1.0f);
    EXPECT_EQ(store.spriteCount("Sprites/solo"), 1);
}

TEST_F(ResourceStoreTest, SharedWhileReferencedDecodedAgainOnlyAfterRelease) {
    SpritePtr a = store.loadSprite("Sprites/solo");
    SpritePtr b = store.loadSprite("Sprites/solo");
    EXPECT_EQ(a->texture, b->texture);
    // Two loads cost one decode, because the second finds the texture still alive.
    EXPECT_EQ(store.decodeCount(), 1u);
    store.unloadUnused();  // still held by a and b
    EXPECT_EQ(store.liveTextureCount(), 1u);
    SpritePtr c = store.loadSprite("Sprites/solo");
    EXPECT_EQ(c->texture, a->texture);
    EXPECT_EQ(store.decodeCount(), 1u);
    a.reset();
    b.reset();
    c.reset();
    store.unloadUnused();
    EXPECT_EQ(store.liveTextureCount(), 0u);
    // The returned sprite is dropped at once: this load matters only for the decode counter, which
    // must now move from 1 to 2.
    store.loadSprite("Sprites/solo");
    EXPECT_EQ(store.decodeCount(), 2u);
}

TEST_F(ResourceStoreTest, LoadedSpritesStayUntilUnloadUnused) {
    store.loadAll("Sprites/botones/categoria");  // nobody keeps them
    EXPECT_EQ(store.liveTextureCount(), 1u);
    store.loadAll("Sprites/botones/categoria");
    // The store itself keeps the texture between the two loads, though no caller holds a sprite.
    EXPECT_EQ(store.decodeCount(), 1u);
    store.unloadUnused();
    EXPECT_EQ(store.liveTextureCount(), 0u);
}

struct MissingCase {
    const char* path;
    const char* wantLog;
};

TEST_F(ResourceStoreTest, MissingBrokenAndHostilePathsAreAbsentAndLogged) {
    const MissingCase cases[] = {
        {"Sprites/nada", "WARNING: missing resource: Sprites/nada"},
        {"Sprites/roto", "WARNING: resource Sprites/roto could not be read"},
        {"../store/Sprites/solo", "resource path refused"},
        {"/etc/passwd", "resource path refused"},
        {"Sprites//solo", "resource path refused"},
        {"", "resource path refused"},
    };
    for (const auto& tc : cases) {
        // Emptied for each case, so that a message left by an earlier path cannot satisfy the
        // check for this one.
        Log::clearLines();
        EXPECT_EQ(store.loadSprite(tc.path), nullptr) << tc.path;
        EXPECT_TRUE(store.loadAll(tc.path).empty()) << tc.path;
        EXPECT_TRUE(Log::contains(tc.wantLog)) << tc.path;
        EXPECT_TRUE(ResourceStore::isPlaceholder(store.loadSpriteOrPlaceholder(tc.path))) << tc.path;
        // Sprites/roto is let through because its file may well be there and still not be
        // readable; for the other paths exists() must say no.
        EXPECT_FALSE(store.exists(tc.path) && std::string(tc.path) != "Sprites/roto") << tc.path;
    }
    EXPECT_EQ(store.spriteCount("Sprites/nada"), 0);
    // The picture exists but has no sprite of that name: the answer is null, not the picture's
    // first sprite.
    EXPECT_EQ(store.loadSprite("Sprites/botones/categoria", "otro"), nullptr);
}

TEST_F(ResourceStoreTest, PlaceholderIsAVisibleChecker) {
    SpritePtr p = ResourceStore::placeholder();
    ASSERT_NE(p, nullptr);
    // Both calls give the same sprite object, so placeholders can be compared by pointer.
    EXPECT_EQ(p, ResourceStore::placeholder());
    const Texture& t = *p->texture;
    // Eight pixels along the top row the colour has changed, which is what makes the checker
    // visible.
    EXPECT_NE(t.pixel(0, 0), t.pixel(8, 0));
    EXPECT_EQ(t.pixel(0, 0) >> 24, 0xFFu);
}

}  // namespace
}  // namespace lirabelle
