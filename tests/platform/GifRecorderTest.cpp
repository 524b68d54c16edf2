// The GIF recorder: the ring of recent frames, the frame rate, the file it writes (read
// back with the GIF decoder), its progress, the album rules and its encoding thread.
#include "platform/services/GifRecorder.hpp"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AplicacionSinVentana.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/host/Application.hpp"
#include "platform/render/FrameRenderer.hpp"
#include "platform/media/Texture.hpp"
#include "platform/render/ScreenSource.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/GifFrameRing.hpp"
#include "platform/services/ServicesComponents.hpp"

namespace lirabelle {
namespace {

namespace fs = std::filesystem;

// What the notifications told, as a handler on the encoding thread keeps it.
struct Told {
    // Guards the lists and the counter, because file notifications arrive on the encoding thread.
    // The tests read the lists without it once waitForEncoding has returned, and `preProcessing`
    // is counted on the thread that calls Save.
    std::mutex mutex;
    int preProcessing = 0;
    std::vector<std::pair<int, float>> progress;
    std::vector<std::pair<int, std::string>> saved;
    std::vector<std::pair<int, std::string>> failed;

    // The handlers keep a pointer to this object, so it must outlive every recorder they are given
    // to.
    AnimatedGifRecorder::Notifications notifications() {
        AnimatedGifRecorder::Notifications n;
        n.preProcessingDone = [this] {
            std::lock_guard lock(mutex);
            ++preProcessing;
        };
        n.fileSaveProgress = [this](int id, float f) {
            std::lock_guard lock(mutex);
            progress.emplace_back(id, f);
        };
        n.fileSaved = [this](int id, const std::string& path) {
            std::lock_guard lock(mutex);
            saved.emplace_back(id, path);
        };
        n.fileSaveFailed = [this](int id, const std::string& error) {
            std::lock_guard lock(mutex);
            failed.emplace_back(id, error);
        };
        return n;
    }
};

// A GIF as the decoder reads it back.
struct ReadGif {
    // Stays false when the file cannot be opened or decoded. The other fields then keep their
    // defaults, so tests check this one before they index `rgb`.
    bool ok = false;
    int width = 0;
    int height = 0;
    int frames = 0;
    int loopCount = -1;  // none written
    std::vector<int> delays;
    std::vector<std::vector<uint8_t>> rgb;  // each frame's pixels through its palette
};

ReadGif readGif(const fs::path& path) {
    ReadGif r;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    // A failed opening leaves no handle to close, while a failed DGifSlurp does, so the next exit
    // closes it before returning.
    if (!gif) return r;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return r;
    }
    r.ok = true;
    r.width = gif->SWidth;
    r.height = gif->SHeight;
    r.frames = gif->ImageCount;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& im = gif->SavedImages[i];
        GraphicsControlBlock gcb{};
        // Fills in the frame's delay, in hundredths of a second. `gcb` starts zeroed, so a frame
        // without a control block reads as a delay of 0.
        DGifSavedExtensionToGCB(gif, i, &gcb);
        r.delays.push_back(gcb.DelayTime);
        // The loop count sits in the block after the one that names the application, so the scan
        // stops one short of the end to keep `e + 1` in range.
        for (int e = 0; e + 1 < im.ExtensionBlockCount; ++e) {
            const ExtensionBlock& b = im.ExtensionBlocks[e];
            if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0) {
                const ExtensionBlock& sub = im.ExtensionBlocks[e + 1];
                // The count is two bytes with the low one first: bytes 1, 3, 0 give 3, and bytes
                // 1, 44, 1 give 44 + 256 = 300.
                if (sub.ByteCount >= 3 && sub.Bytes[0] == 1) r.loopCount = sub.Bytes[1] | (sub.Bytes[2] << 8);
            }
        }
        // A frame's own palette takes precedence over the file's shared one. With neither, the
        // loop below does not run and the frame's pixels stay empty.
        const ColorMapObject* map = im.ImageDesc.ColorMap ? im.ImageDesc.ColorMap : gif->SColorMap;
        std::vector<uint8_t> rgb;
        for (int p = 0; map && p < im.ImageDesc.Width * im.ImageDesc.Height; ++p) {
            const GifColorType c = map->Colors[im.RasterBits[p]];
            rgb.insert(rgb.end(), {c.Red, c.Green, c.Blue});
        }
        r.rgb.push_back(std::move(rgb));
    }
    DGifCloseFile(gif, &error);
    return r;
}

// A screen in one colour (0xRRGGBB), opaque.
Texture screenOf(int w, int h, uint32_t rgb) {
    // The top byte is alpha, set to FF for an opaque pixel. The size is widened before the
    // multiplication, so the product is not computed in int.
    return Texture(w, h, std::vector<uint32_t>(static_cast<std::size_t>(w) * h, 0xFF000000u | rgb));
}

// A screen with a left half of one colour and a right half of another.
Texture halves(int w, int h, uint32_t left, uint32_t right) {
    std::vector<uint32_t> px(static_cast<std::size_t>(w) * h);
    // With an odd width the right part gets the extra column: for w = 5, columns 0 and 1 are left
    // and columns 2 to 4 are right.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y) * w + x] = 0xFF000000u | (x < w / 2 ? left : right);
    return Texture(w, h, std::move(px));
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    // A folder that does not exist gives the same empty list as an empty one, so "no file was
    // left" can be checked even if no save ever made the album. The order of the names is not
    // fixed; tests compare whole lists only where one file is expected.
    if (!fs::is_directory(folder, ec)) return out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
    return out;
}

class GifRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        // The album is removed but not created again, so a save has to make the folder itself.
        album = fs::temp_directory_path() /
                ("lirabelle_gif_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(album);
    }
    void TearDown() override { fs::remove_all(album); }

    // A recorder of a small clip into `album`, notifications into `told`.
    std::unique_ptr<GifRecorder> recorder(int width = 60, int fps = 10) {
        auto r = std::make_unique<GifRecorder>();
        r->width = width;
        r->framesPerSecond = fps;
        r->folder = album.string();
        r->setNotifications(told.notifications());
        return r;
    }
    // Offers `screens` one after the other at the recorder's rate.
    static void offerAll(GifRecorder& r, const std::vector<const Texture*>& screens) {
        // Frame i is offered at i / rate, which is exactly when it is due, so each one must be
        // taken. A refused frame would shift the indexes at which the tests look up their colours.
        for (std::size_t i = 0; i < screens.size(); ++i)
            ASSERT_TRUE(r.offerFrame(*screens[i], static_cast<double>(i) / r.framesPerSecond)) << i;
    }
    // The same with screens of one colour each.
    static void offerColours(GifRecorder& r, int w, int h, const std::vector<uint32_t>& colours) {
        for (std::size_t i = 0; i < colours.size(); ++i)
            ASSERT_TRUE(r.offerFrame(screenOf(w, h, colours[i]), static_cast<double>(i) / r.framesPerSecond)) << i;
    }

    fs::path album;
    // A member of the fixture and not a local of the test, so it outlives the recorders made in
    // the test bodies, whose encoding threads call into it.
    Told told;
};

// ---- The ring ---------------------------------------------------------------------------

TEST(GifFrameRing, KeepsExactlyTheLastFramesOldestFirst) {
    struct Case {
        int pushed;
        std::vector<int> kept;  // the marks of the frames kept, oldest first
    };
    // The ring has four places. Five pushes overwrite mark 0 and leave 1 to 4, and eleven go round
    // almost three times and leave 7 to 10. The counts cover an empty, a part-filled and an
    // exactly full ring as well.
    const Case cases[] = {{0, {}}, {2, {0, 1}}, {4, {0, 1, 2, 3}}, {5, {1, 2, 3, 4}}, {11, {7, 8, 9, 10}}};
    for (const Case& c : cases) {
        GifFrameRing ring;
        ring.reset(4, 3, 2);
        for (int i = 0; i < c.pushed; ++i) {
            // next() only lends the memory for the coming frame, and commit() makes it count. The
            // whole slot is filled with the frame's number, so checking its first and last byte
            // shows that frames do not run into each other.
            uint8_t* slot = ring.next();
            std::memset(slot, i, ring.frameBytes());
            ring.commit();
        }
        EXPECT_EQ(ring.size(), static_cast<int>(c.kept.size())) << c.pushed;
        const auto frames = ring.takeAll();
        ASSERT_EQ(frames.size(), c.kept.size()) << c.pushed;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // 3 x 2 pixels of four bytes each, 24 bytes a frame.
            ASSERT_EQ(frames[i].size(), 3u * 2u * 4u);
            EXPECT_EQ(frames[i].front(), c.kept[i]) << c.pushed << " frame " << i;
            EXPECT_EQ(frames[i].back(), c.kept[i]) << c.pushed << " frame " << i;
        }
        // takeAll hands the frames over and leaves the ring empty, so a clip cannot be taken
        // twice.
        EXPECT_EQ(ring.size(), 0);
    }
}

TEST(GifFrameRing, AFullRingWritesIntoTheMemoryItAlreadyHas) {
    GifFrameRing ring;
    ring.reset(3, 8, 8);
    std::vector<const uint8_t*> slots;
    for (int i = 0; i < 3; ++i) {
        slots.push_back(ring.next());
        ring.commit();
    }
    const std::size_t held = ring.bytesHeld();
    // Three frames of 8 x 8 pixels at four bytes, 768 bytes in all.
    EXPECT_EQ(held, 3u * 8u * 8u * 4u);
    for (int i = 0; i < 7; ++i) {
        const uint8_t* slot = ring.next();
        // The ring is full, so each new frame goes where the oldest one was: i = 0 gets slot 0, i
        // = 3 gets slot 0 again and i = 4 gets slot 1. Equal addresses show that nothing is
        // allocated while recording goes on.
        EXPECT_EQ(slot, slots[static_cast<std::size_t>(i % 3)]) << i;
        ring.commit();
    }
    EXPECT_EQ(ring.bytesHeld(), held);
}

// ---- The frame rate ---------------------------------------------------------------------

TEST_F(GifRecorderTest, FramesAreKeptAtTheSetRateWhateverTheScreensRate) {
    struct Case {
        double screenRate;  // screens offered per second, for two seconds
        int kept;           // of them, at 15 per second
        int every;          // one in this many screens is kept
    };
    // At 60 screens a second, 120 are offered and one in four is kept, 30 in all. At 10 a second
    // the screens come more slowly than the 15 wanted, so all 20 are kept and none is repeated to
    // fill the gap.
    const Case cases[] = {{60.0, 30, 4}, {30.0, 30, 2}, {15.0, 30, 1}, {10.0, 20, 1}};
    const Texture screen = screenOf(20, 20, 0x336699);
    for (const Case& c : cases) {
        auto r = recorder(20, 15);
        // Ten seconds at 15 per second hold 150 frames, more than any case keeps, so nothing is
        // overwritten and framesKept can be compared with the number taken.
        r->secondsKept = 10.0f;
        r->Record();
        std::vector<int> taken;
        const int offers = static_cast<int>(2.0 * c.screenRate);
        for (int i = 0; i < offers; ++i)
            if (r->offerFrame(screen, i / c.screenRate)) taken.push_back(i);
        EXPECT_EQ(static_cast<int>(taken.size()), c.kept) << c.screenRate;
        EXPECT_EQ(r->framesKept(), c.kept) << c.screenRate;
        // Times such as 4 / 60 are rounded in binary, so exact indexes also show that rounding
        // does not push a due frame to the next screen.
        for (std::size_t k = 0; k < taken.size(); ++k) EXPECT_EQ(taken[k], static_cast<int>(k) * c.every) << c.screenRate;
    }
}

TEST_F(GifRecorderTest, PausedOrIdleItKeepsNothingAndResumingKeepsWhatItHad) {
    const Texture screen = screenOf(20, 20, 0x112233);
    auto r = recorder(20, 10);
    // Before the first Record nothing is kept, even though this is the same screen and time that
    // is accepted a moment later.
    EXPECT_FALSE(r->offerFrame(screen, 0.0));
    r->Record();
    EXPECT_EQ(r->state(), AnimatedGifRecorder::State::Recording);
    EXPECT_TRUE(r->offerFrame(screen, 0.0));
    EXPECT_TRUE(r->offerFrame(screen, 0.1));
    r->Pause();
    EXPECT_EQ(r->state(), AnimatedGifRecorder::State::Paused);
    EXPECT_FALSE(r->offerFrame(screen, 0.2));
    r->Record();
    // The long gap neither clears the clip nor is filled: the two frames from before the pause and
    // this one make three. The frame refused during the pause does not count.
    EXPECT_TRUE(r->offerFrame(screen, 5.0));
    EXPECT_EQ(r->framesKept(), 3);
}

TEST_F(GifRecorderTest, TheRingHoldsTheSecondsKeptAtTheRate) {
    const Texture screen = screenOf(40, 80, 0x445566);
    auto r = recorder(20, 15);
    r->secondsKept = 2.0f;
    r->Record();
    // At 15 per second the ring holds 2 x 15 = 30 frames, so the first 70 of these 100 are
    // overwritten.
    for (int i = 0; i < 100; ++i) r->offerFrame(screen, i / 15.0);
    EXPECT_EQ(r->framesKept(), 30);
    // 20 x 40 (the screen's aspect) RGBA frames.
    EXPECT_EQ(r->bufferBytes(), 30u * 20u * 40u * 4u);
}

// A recorder in a scene takes the drawn screen at the end of the frames, at its rate.
TEST(GifRecorderScene, DeclaredInASceneItTakesTheScreenOfTheFramesAtItsRate) {
    Log::setQuiet(true);
    // The component types must be registered before the scene is loaded, since the scene text
    // names GifRecorder only by its type.
    registerServicesComponents(ComponentRegistry::global());
    Engine engine;
    // The width, rate, repeat, seconds and album differ from the defaults checked in
    // GifRecorderDefaults, so a field that was not read from the scene would show. `height` is
    // left out and must stay 0, which lets the screen's aspect decide it.
    ASSERT_TRUE(engine.scenes().loadFromText("G", R"(<scene>
        <node name="Grabador"><component type="GifRecorder">
          <field name="width" value="30"/>
          <field name="framesPerSecond" value="20"/>
          <field name="repeat" value="2"/>
          <field name="colorQuality" value="60"/>
          <field name="dithering" value="0.5"/>
          <field name="secondsKept" value="3"/>
          <field name="album" value="otro"/>
          <field name="folder" value="/tmp/somewhere"/>
        </component></node></scene>)", "g.xml"));
    engine.step(1 / 60.0f);
    GameObject* node = engine.scenes().active().findPath("Grabador");
    ASSERT_NE(node, nullptr);
    auto* r = node->getComponent<GifRecorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->width, 30);
    EXPECT_EQ(r->height, 0);
    EXPECT_EQ(r->framesPerSecond, 20);
    EXPECT_EQ(r->repeat, 2);
    EXPECT_EQ(r->colorQuality, 60);
    EXPECT_FLOAT_EQ(r->dithering, 0.5f);
    EXPECT_FLOAT_EQ(r->secondsKept, 3.0f);
    EXPECT_EQ(r->album, "otro");
    EXPECT_EQ(r->folder, "/tmp/somewhere");

    Texture screen = screenOf(60, 90, 0x808080);
    int reads = 0;
    // The source is static and keeps references to `screen` and `reads`, so it has to be emptied
    // before they go out of scope. The checks after this point are EXPECTs, so a failure still
    // reaches the line that empties it.
    ScreenSource::set([&] {
        ++reads;
        return &screen;
    });
    r->Record();
    for (int i = 0; i < 60; ++i) engine.step(1 / 60.0f);
    // One second at 20 per second, every third frame of 60; the screen read only for those.
    EXPECT_EQ(r->framesKept(), 20);
    // Equal to the frames kept: the recorder first decides whether a frame is due and only then
    // asks for the screen, so skipped frames cost no read.
    EXPECT_EQ(reads, 20);
    r->Pause();
    for (int i = 0; i < 30; ++i) engine.step(1 / 60.0f);
    EXPECT_EQ(r->framesKept(), 20);
    ScreenSource::set({});
}

// Paints the whole frame with a grey that counts its renders.
class CountingRender : public FrameRenderer {
public:
    void render(Texture& target, const CanvasScaler&) override {
        // Counted before the grey is worked out, so the first render paints 16 and not 0, and the
        // fifteenth paints 240. A sixteenth would wrap back to 0, so greys tell renders apart only
        // up to there.
        ++renders;
        const uint32_t v = static_cast<uint32_t>(renders * 16) & 0xFF;
        std::fill(target.pixels().begin(), target.pixels().end(), 0xFF000000u | v << 16 | v << 8 | v);
    }
    int renders = 0;
};

// In a headless run the recorder draws only the frames it keeps, and its file goes into
// the game's album: the gallery folder of the run.
TEST(GifRecorderApplication, AHeadlessRunDrawsOnlyTheKeptFramesAndSavesIntoTheGalleryFolder) {
    const fs::path work = fs::temp_directory_path() / "lirabelle_gif_application";
    AppOptions options = testing::opcionesSinVentana(work);
    CountingRender render;
    Told told;
    {
        // The services as a scripted run has them: the game's album is the gallery folder.
        GameServices services{scriptedServices, work / "gallery"};
        // Declared after the services and so destroyed before them, which keeps what is installed
        // in its engine alive for as long as the engine runs.
        Application app(options);
        app.setRenderer(&render);
        ASSERT_TRUE(app.start());
        services.installInto(app.engine());
        app.frame();
        auto* r = GameObject::create("Grabador")->addComponent<GifRecorder>();
        // Only the width and the notifications are set. The rate and the album stay at their
        // defaults, and it is the default album that leads to the gallery folder.
        r->width = 54;
        r->setNotifications(told.notifications());
        app.frame();
        r->Record();
        for (int i = 0; i < 60; ++i) app.frame();
        // One second of frames at 1/60 s: 15 kept, and only those drawn.
        EXPECT_EQ(r->framesKept(), 15);
        // The total counts the two frames run before Record as well, so those drew nothing either.
        EXPECT_EQ(render.renders, 15);
        r->Save();
        // Save returns while the file is still being made on another thread; the lists in `told`
        // and the file itself are ready only after this wait.
        r->waitForEncoding();
        ASSERT_EQ(told.failed.size(), 0u) << told.failed.front().second;
        ASSERT_EQ(told.saved.size(), 1u);
        const fs::path saved = told.saved[0].second;
        EXPECT_EQ(saved.parent_path(), work / "gallery");
        const ReadGif gif = readGif(saved);
        ASSERT_TRUE(gif.ok);
        EXPECT_EQ(gif.frames, 15);
        EXPECT_EQ(gif.width, 54);
        ASSERT_EQ(gif.rgb.size(), 15u);
        // Each kept frame is the screen drawn for it: the greys step up by 16 (the palette
        // may round a grey by one).
        for (int i = 0; i < 15; ++i) EXPECT_NEAR(gif.rgb[static_cast<std::size_t>(i)][0], 16 * (i + 1), 1) << i;
    }
    fs::remove_all(work);
}

TEST(GifRecorderDefaults, AreTheGameAlbumsClipOfFourSecondsAt15PerSecond) {
    const GifRecorder r;
    EXPECT_EQ(r.width, 540);
    EXPECT_EQ(r.height, 0);
    EXPECT_EQ(r.framesPerSecond, 15);
    EXPECT_EQ(r.repeat, 0);
    EXPECT_FLOAT_EQ(r.secondsKept, 4.0f);
    EXPECT_EQ(r.album, "lirabelle");
    // Four seconds at 15 per second.
    EXPECT_EQ(r.framesCapacity(), 60);
    int w = 0, h = 0;
    // With a height of 0 the clip takes the screen's proportions: 540 x 1920 / 1080 = 960. The
    // next two screens give 540 x 2048 / 1536 = 720 and 540 x 2400 / 1080 = 1200.
    r.clipSize(1080, 1920, w, h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    r.clipSize(1536, 2048, w, h);
    EXPECT_EQ(h, 720);
    r.clipSize(1080, 2400, w, h);
    EXPECT_EQ(h, 1200);
}

// ---- The file ---------------------------------------------------------------------------

TEST_F(GifRecorderTest, TheFileDecodesWithTheSettingsSizeDelaysAndLoopCount) {
    auto r = recorder(60, 10);
    r->repeat = 3;
    r->Record();
    const Texture red = screenOf(120, 200, 0xFF0000);
    const Texture blue = screenOf(120, 200, 0x0000FF);
    const Texture split = halves(120, 200, 0x00FF00, 0xFFFF00);
    offerAll(*r, {&red, &blue, &split, &red, &blue});
    const int id = r->Save("clip.gif");
    // The recorder is idle as soon as Save returns, without waiting for the file, so a new
    // recording can begin while the old clip is encoded.
    EXPECT_EQ(r->state(), AnimatedGifRecorder::State::Idle);
    r->waitForEncoding();

    ASSERT_EQ(told.failed.size(), 0u) << told.failed.front().second;
    ASSERT_EQ(told.saved.size(), 1u);
    EXPECT_EQ(told.saved[0].first, id);
    EXPECT_EQ(fs::path(told.saved[0].second), album / "clip.gif");
    const ReadGif gif = readGif(album / "clip.gif");
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.width, 60);
    EXPECT_EQ(gif.height, 100);  // the screen's aspect
    EXPECT_EQ(gif.frames, 5);
    EXPECT_EQ(gif.loopCount, 3);
    // At 10 frames a second each one lasts exactly 10 hundredths, so there is nothing to spread
    // between frames here.
    EXPECT_EQ(gif.delays, (std::vector<int>{10, 10, 10, 10, 10}));
    ASSERT_EQ(gif.rgb.size(), 5u);
    // Reads one pixel as three values, from rows stored one after the other: (30, 50) in a clip 60
    // wide starts at (50 x 60 + 30) x 3 = 9090.
    auto at = [&](int frame, int x, int y) {
        const auto& px = gif.rgb[static_cast<std::size_t>(frame)];
        const std::size_t i = (static_cast<std::size_t>(y) * gif.width + x) * 3;
        return std::vector<int>{px[i], px[i + 1], px[i + 2]};
    };
    EXPECT_EQ(at(0, 30, 50), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(at(1, 30, 50), (std::vector<int>{0, 0, 255}));
    // Both samples are well away from the edge at x = 30, where scaling may mix the two colours.
    EXPECT_EQ(at(2, 5, 50), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(at(2, 55, 50), (std::vector<int>{255, 255, 0}));
    EXPECT_NE(gif.rgb[0], gif.rgb[1]);
    // Frames 0 and 3 are the same red screen, so equal pixels show that the order was kept and
    // that a frame does not depend on the one before it.
    EXPECT_EQ(gif.rgb[0], gif.rgb[3]);
}

// At 15 per second a frame lasts 6 2/3 hundredths: the delays alternate so that the clip
// keeps its length (15 frames in one second).
TEST_F(GifRecorderTest, DelaysAtARateThatDoesNotDivideAHundredKeepTheClipsLength) {
    auto r = recorder(16, 15);
    r->repeat = 0;
    r->Record();
    // Fifteen equal screens must still give fifteen frames; merging the repeats would spoil both
    // the count and the delays.
    offerColours(*r, 32, 32, std::vector<uint32_t>(15, 0x204060));
    r->Save("fifteen.gif");
    r->waitForEncoding();
    const ReadGif gif = readGif(album / "fifteen.gif");
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.frames, 15);
    EXPECT_EQ(gif.loopCount, 0);
    int total = 0;
    for (int d : gif.delays) {
        // A fixed delay of 6 would make the clip 90 hundredths long and a fixed 7 would make it
        // 105. Only ten frames of 7 and five of 6 add up to 100.
        EXPECT_TRUE(d == 6 || d == 7) << d;
        total += d;
    }
    EXPECT_EQ(total, 100);
}

TEST_F(GifRecorderTest, ProgressRisesToOneBeforeTheSavedNotification) {
    auto r = recorder(60, 10);
    r->Record();
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(r->offerFrame(halves(120, 120, 0x100000u * (i + 1), 0x000010u * (i + 1)), i / 10.0));
    std::vector<float> atSaved;
    // The progress told so far when the file is reported saved.
    AnimatedGifRecorder::Notifications n = told.notifications();
    // A copy of the original handler, called at the end of the new one, so `told.saved` is still
    // filled.
    auto saved = n.fileSaved;
    n.fileSaved = [&, saved](int id, const std::string& path) {
        {
            // The lock is held only for this inner block. The original handler called afterwards
            // takes the same mutex, and locking it twice on one thread would hang the encoding.
            std::lock_guard lock(told.mutex);
            for (const auto& p : told.progress) atSaved.push_back(p.second);
        }
        saved(id, path);
    };
    r->setNotifications(n);
    const int id = r->Save();
    EXPECT_EQ(told.preProcessing, 1);  // on the caller's thread, before Save returns
    r->waitForEncoding();
    ASSERT_EQ(told.saved.size(), 1u);
    ASSERT_GE(told.progress.size(), 2u);
    for (std::size_t i = 0; i < told.progress.size(); ++i) {
        EXPECT_EQ(told.progress[i].first, id);
        EXPECT_GE(told.progress[i].second, 0.0f);
        // Equal values in a row are allowed; only a step back is an error.
        if (i > 0) EXPECT_GE(told.progress[i].second, told.progress[i - 1].second) << i;
    }
    EXPECT_LT(told.progress.front().second, 1.0f);
    EXPECT_EQ(told.progress.back().second, 1.0f);
    // As many reports were in when the file was saved as there are at the end, so no progress
    // comes after the saved notification.
    EXPECT_EQ(atSaved.size(), told.progress.size());
    // The generated name is a GIF in the album.
    EXPECT_EQ(fs::path(told.saved[0].second).parent_path(), album);
    EXPECT_EQ(fs::path(told.saved[0].second).extension(), ".gif");
}

TEST_F(GifRecorderTest, GeneratedNamesDifferFromSaveToSave) {
    auto r = recorder(16, 10);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        r->Record();
        // Each clip needs at least one frame, because a save without frames fails and would leave
        // no file to count.
        r->offerFrame(screenOf(16, 16, 0x000000u + i), 0.0);
        const std::string name = r->GenerateFileName();
        EXPECT_EQ(fs::path(name).extension(), ".gif") << name;
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        for (const auto& before : names) EXPECT_NE(name, before);
        names.push_back(name);
        // The file is saved before the next name is asked for, so all three names have to differ
        // with the earlier files already in the album.
        r->Save(name);
        r->waitForEncoding();
    }
    EXPECT_EQ(told.saved.size(), 3u);
    EXPECT_EQ(filesIn(album).size(), 3u);
}

// While the file is written only its temporary name is in the album; the finished file
// takes its name in one step.
TEST_F(GifRecorderTest, TheFileIsWrittenUnderATemporaryNameAndRenamedWhenWhole) {
    auto r = recorder(40, 10);
    std::mutex seenMutex;
    std::vector<std::vector<fs::path>> seen;
    // Runs on the encoding thread for each piece of the file and lists the album at that moment.
    // It still writes the data through, so the finished file can be decoded at the end.
    r->setWriter([&](std::FILE* f, const uint8_t* data, std::size_t size) {
        {
            std::lock_guard lock(seenMutex);
            seen.push_back(filesIn(album));
        }
        return std::fwrite(data, 1, size, f);
    });
    r->Record();
    offerColours(*r, 40, 40, {0xAA0000, 0x00AA00});
    r->Save("whole.gif");
    r->waitForEncoding();
    // If the writer had never been called, the loop below would check nothing and pass, so at
    // least one listing is required first.
    ASSERT_FALSE(seen.empty());
    for (const auto& files : seen) EXPECT_EQ(files, (std::vector<fs::path>{".whole.gif.part"}));
    EXPECT_EQ(filesIn(album), (std::vector<fs::path>{"whole.gif"}));
    EXPECT_EQ(readGif(album / "whole.gif").frames, 2);
}

// A failing save reports why and leaves no file, whole or half.
TEST_F(GifRecorderTest, AnUnwritableAlbumOrAShortWriteFailsAndLeavesNoFile) {
    struct Case {
        const char* label;
        bool albumIsAFile;
        long shortAfter;  // bytes written before the writer writes short; -1: never
        const char* inError;
    };
    // A limit of 0 fails on the first piece, and a limit of 60 lets a beginning reach the disk, so
    // the second case also shows that a half-written temporary file is removed.
    const Case cases[] = {
        {"an album that is a file", true, -1, "album folder"},
        {"a disk full at once", false, 0, "written"},
        {"a disk full midway", false, 60, "written"},
    };
    for (const Case& c : cases) {
        // Each case starts without an album. The first one leaves a plain file at that path, which
        // would make the later cases fail for the wrong reason.
        fs::remove_all(album);
        told.failed.clear();
        told.saved.clear();
        auto r = recorder(40, 10);
        if (c.albumIsAFile) {
            fs::create_directories(album.parent_path());
            std::FILE* f = std::fopen(album.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fclose(f);
        } else {
            // The count is shared because the recorder keeps the writer beyond this block; a
            // reference to a local would be gone by the time the encoding thread calls it.
            auto written = std::make_shared<long>(0);
            r->setWriter([written, c](std::FILE* f, const uint8_t* data, std::size_t size) -> std::size_t {
                // With a limit of 60 and 50 bytes already written, a piece of 20 has room for 10:
                // those are written and 10 is returned, fewer than asked for, as a full disk would
                // do. Later calls find no room and return 0.
                if (*written + static_cast<long>(size) > c.shortAfter) {
                    const std::size_t room = static_cast<std::size_t>(std::max(0L, c.shortAfter - *written));
                    *written += static_cast<long>(std::fwrite(data, 1, room, f));
                    return room;
                }
                *written += static_cast<long>(size);
                return std::fwrite(data, 1, size, f);
            });
        }
        r->Record();
        ASSERT_TRUE(r->offerFrame(halves(80, 80, 0x123456, 0x654321), 0.0));
        ASSERT_TRUE(r->offerFrame(halves(80, 80, 0xABCDEF, 0x0F0F0F), 0.1));
        const int id = r->Save("lost.gif");
        r->waitForEncoding();
        EXPECT_TRUE(told.saved.empty()) << c.label;
        ASSERT_EQ(told.failed.size(), 1u) << c.label;
        EXPECT_EQ(told.failed[0].first, id) << c.label;
        EXPECT_NE(told.failed[0].second.find(c.inError), std::string::npos) << c.label << ": " << told.failed[0].second;
        if (c.albumIsAFile) {
            EXPECT_TRUE(fs::is_regular_file(album)) << c.label;
            // The file in the album's place is still there and still empty, so the failed save
            // neither replaced it nor wrote into it.
            EXPECT_EQ(fs::file_size(album), 0u) << c.label;
        } else {
            EXPECT_TRUE(filesIn(album).empty()) << c.label;
        }
    }
    fs::remove_all(album);
}

TEST_F(GifRecorderTest, NoFramesOrAnUnsafeNameFailsAtOnce) {
    auto r = recorder(40, 10);
    // Called before any Record. A failed save still returns an id, and the failure is reported
    // under that id.
    const int none = r->Save("empty.gif");
    r->Record();
    r->offerFrame(screenOf(40, 40, 0x000000), 0.0);
    // There is a frame to save this time, so the name alone is the reason for the refusal: it
    // would lead out of the album into its parent folder.
    const int unsafe = r->Save("../escape.gif");
    r->waitForEncoding();
    ASSERT_EQ(told.failed.size(), 2u);
    EXPECT_EQ(told.failed[0].first, none);
    EXPECT_EQ(told.failed[1].first, unsafe);
    EXPECT_TRUE(told.saved.empty());
    EXPECT_TRUE(filesIn(album).empty());
    EXPECT_FALSE(fs::exists(album.parent_path() / "escape.gif"));
}

// ---- The encoding thread ----------------------------------------------------------------

// A writer held at its first call until released, to keep a save encoding.
struct HeldWriter {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool released = false;

    GifEncodeQueue::Writer writer() {
        // Announces the first call and then waits. `released` stays true once set, so later calls
        // pass straight through, and a release that comes before the wait is not missed.
        return [this](std::FILE* f, const uint8_t* data, std::size_t size) {
            std::unique_lock lock(mutex);
            started = true;
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
            return std::fwrite(data, 1, size, f);
        };
    }
    // After this returns, the encoding thread is inside a write and stays there until release, so
    // the test no longer depends on timing.
    void waitStarted() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return started; });
    }
    void release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

// A save made while another encodes waits for it; each file has its own frames.
TEST_F(GifRecorderTest, ASaveDuringAnEncodeIsQueuedAndBothFilesAreWhole) {
    auto r = recorder(40, 10);
    HeldWriter held;
    r->setWriter(held.writer());
    r->Record();
    offerColours(*r, 40, 40, {0xFF0000, 0xFF0000, 0xFF0000});
    const int first = r->Save("first.gif");
    // Without this wait the test could go on before the first save had begun to write, and the
    // second save might then not overlap with it.
    held.waitStarted();
    EXPECT_TRUE(r->encoding());
    // Recording again while the first encodes.
    r->Record();
    // The first clip's frames went with its save, so the new recording starts empty and cannot mix
    // with the frames still being encoded.
    EXPECT_EQ(r->framesKept(), 0);
    offerColours(*r, 40, 40, {0x0000FF, 0x00FF00});
    const int second = r->Save("second.gif");
    EXPECT_NE(first, second);
    held.release();
    r->waitForEncoding();
    ASSERT_EQ(told.failed.size(), 0u);
    ASSERT_EQ(told.saved.size(), 2u);
    // The files are finished in the order in which they were saved.
    EXPECT_EQ(told.saved[0].first, first);
    EXPECT_EQ(told.saved[1].first, second);
    const ReadGif a = readGif(album / "first.gif");
    const ReadGif b = readGif(album / "second.gif");
    ASSERT_TRUE(a.ok);
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(a.frames, 3);
    EXPECT_EQ(b.frames, 2);
    EXPECT_EQ(std::vector<int>(a.rgb[0].begin(), a.rgb[0].begin() + 3), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(std::vector<int>(b.rgb[0].begin(), b.rgb[0].begin() + 3), (std::vector<int>{0, 0, 255}));
    // The progress of each job reaches 1 under its own id.
    float lastFirst = 0, lastSecond = 0;
    // The conditional picks which variable is assigned, so each one ends with the last value
    // reported under its own id.
    for (const auto& [id, f] : told.progress) (id == first ? lastFirst : lastSecond) = f;
    EXPECT_EQ(lastFirst, 1.0f);
    EXPECT_EQ(lastSecond, 1.0f);
    EXPECT_EQ(filesIn(album).size(), 2u);
}

// Destroyed while it encodes (a scene change), the recorder waits for its thread to stop,
// tells nobody afterwards and leaves no file, whole or half.
TEST_F(GifRecorderTest, DestroyedDuringAnEncodeItStopsTellsNobodyAndLeavesNoFile) {
    // Both are atomic because notifications may read and change them on the encoding thread while
    // the test's own thread is busy with the destruction.
    std::atomic<int> afterDestruction{0};
    std::atomic<bool> destroyed{false};
    HeldWriter held;
    {
        auto r = recorder(40, 10);
        AnimatedGifRecorder::Notifications n;
        auto late = [&] {
            if (destroyed) ++afterDestruction;
        };
        n.fileSaveProgress = [late](int, float) { late(); };
        n.fileSaved = [late](int, const std::string&) { late(); };
        n.fileSaveFailed = [late](int, const std::string&) { late(); };
        r->setNotifications(n);
        r->setWriter(held.writer());
        r->Record();
        offerColours(*r, 40, 40, {0x777777, 0x888888});
        r->Save("cut.gif");
        r->Record();
        offerColours(*r, 40, 40, {0x999999});
        // This second save is still waiting behind the held one when the recorder goes, so the
        // destruction has to drop it without writing anything.
        r->Save("waiting.gif");
        held.waitStarted();
        // Released only once the destruction has begun.
        std::thread releaser([&] {
            // The release must come from another thread: reset() waits for the encoding thread,
            // which is itself held inside the writer, so without it the destruction would not end.
            // The pause gives reset() time to begin first.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            held.release();
        });
        // Set before the destruction starts, so a notification sent while the destructor is still
        // waiting counts as late as well.
        destroyed = true;
        r.reset();
        releaser.join();
    }
    EXPECT_EQ(afterDestruction.load(), 0);
    // Neither cut.gif nor its temporary file nor waiting.gif may be left, so stopping cleans up
    // after the half-written file.
    EXPECT_TRUE(filesIn(album).empty());
}

}  // namespace
}  // namespace lirabelle
