// Two connections on one store file, as the game and the store inspector are: a
// transaction that reads and then writes must hold the write lock from its start, so a
// second writer coming between the read and the write waits for the commit instead of
// slipping in (and the transaction's own write never fails on a value that changed
// under it).
#include "platform/services/PreferenceStore.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/base/Log.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

class PreferenceStoreWriters : public ::testing::Test {
protected:
    void SetUp() override { Log::setQuiet(true); }
    void TearDown() override { Log::setQuiet(false); }
    testing::TempDir dir;
};

TEST_F(PreferenceStoreWriters, ASecondWriterBetweenAReadAndAWriteWaitsForTheCommit) {
    PreferenceStore game(dir.path());
    PreferenceStore inspector(dir.path());
    game.SetInt("Monedas", 100);

    std::atomic<bool> escrito{false};
    std::thread otro;
    {
        PreferenceStore::Transaction t(game);
        const int leido = game.GetInt("Monedas");
        EXPECT_EQ(leido, 100);
        otro = std::thread([&] {
            inspector.SetInt("Monedas", 500);
            escrito = true;
        });
        // Long enough for the other write to land, had it not to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(escrito) << "the second writer did not wait for the open transaction";
        EXPECT_NO_THROW(game.SetInt("Monedas", leido + 50));
        EXPECT_NO_THROW(t.commit());
    }
    otro.join();
    EXPECT_TRUE(escrito);
    // The inspector's write came after the commit, and nothing was lost on the way.
    EXPECT_EQ(game.GetInt("Monedas"), 500);
    EXPECT_EQ(inspector.GetInt("Monedas"), 500);
}

TEST_F(PreferenceStoreWriters, TwoReadModifyWriteTransactionsOnTwoConnectionsLoseNoIncrement) {
    PreferenceStore a(dir.path());
    PreferenceStore b(dir.path());
    a.SetInt("n", 0);
    auto sumar = [](PreferenceStore& s) {
        for (int i = 0; i < 40; ++i) {
            s.inTransaction([&] {
                const int v = s.GetInt("n");
                std::this_thread::yield();
                s.SetInt("n", v + 1);
            });
        }
    };
    std::thread otro([&] { EXPECT_NO_THROW(sumar(b)); });
    EXPECT_NO_THROW(sumar(a));
    otro.join();
    EXPECT_EQ(a.GetInt("n"), 80);
}

}  // namespace
}  // namespace lirabelle
