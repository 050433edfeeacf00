/*
 * Checks HistoryRecorder, which takes deal pages and offer lists from the caller and writes them
 * through a HistoryWriter on its own worker thread. CountingWriter records what each write
 * receives. GatedWriter holds every write until it is opened, so the queue can be filled while the
 * worker is stuck. The tests cover batching of pages that arrive close together, skipping an offer
 * read equal to the last one for its target, reporting failed writes, dropping rows past the queue
 * limit, and what close and destruction do with queued work.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

#include "history/day_number.h"
#include "history/history_recorder.h"
#include "history/history_store.h"
#include "history_fixtures.h"

namespace quvolo {
namespace {

using history::HistoryRecorder;
using testing::deal_on;
using testing::HistoryFile;
using testing::whole_game;

const history::DayNumber kToday = history::day_number(2025, 5, 14);

// The failures a recorder reported, from its worker.
class Reports {
  public:
    HistoryRecorder::FailureReport sink() {
        // The callback runs on the recorder's worker, so messages_ is guarded and messages() hands
        // back a copy.
        return [this](const std::string& message) {
            const std::lock_guard lock(lock_);
            messages_.push_back(message);
        };
    }
    std::vector<std::string> messages() {
        const std::lock_guard lock(lock_);
        return messages_;
    }

  private:
    std::mutex lock_;
    std::vector<std::string> messages_;
};

// A writer that holds every write until it is opened, and counts the deals it took.
class GatedWriter : public history::HistoryWriter {
  public:
    bool write_deals(const std::vector<history::DealRecord>& deals, std::string&) override {
        std::unique_lock lock(lock_);
        // begun_ is counted and announced before the wait, so wait_for_a_write can return while
        // this write is still held.
        ++begun_;
        open_.notify_all();
        // Once opened_ is set, every later write passes straight through; the deals count as
        // written only after this wait.
        open_.wait(lock, [this] { return opened_; });
        written_ += deals.size();
        return true;
    }
    bool write_offers(const history::OfferSnapshot&, std::string&) override { return true; }
    void open() {
        {
            const std::lock_guard lock(lock_);
            opened_ = true;
        }
        // Waiters recheck opened_ under the lock, so notifying after releasing it loses no
        // wake-up.
        open_.notify_all();
    }
    // Returns once a write is held.
    void wait_for_a_write() {
        std::unique_lock lock(lock_);
        open_.wait(lock, [this] { return begun_ > 0; });
    }
    std::size_t written() {
        const std::lock_guard lock(lock_);
        return written_;
    }

  private:
    std::mutex lock_;
    std::condition_variable open_;
    bool opened_ = false;
    int begun_ = 0;
    std::size_t written_ = 0;
};

// Addresses are "page-index", for example "3-0" to "3-79" for page 3, so no two deals across pages
// share a key.
std::vector<history::DealRecord> page_of_deals(int page, int count = 80) {
    std::vector<history::DealRecord> deals;
    for (int i = 0; i < count; ++i) {
        deals.push_back(deal_on(kToday, std::to_string(page) + "-" + std::to_string(i), 10, 1.0));
    }
    return deals;
}

TEST(HistoryRecorder, WritesEveryPageOnItsWorkerAndFlushWaitsForThem) {
    HistoryFile file("recorder-writes");
    history::HistoryStore store(file.path());
    Reports reports;
    HistoryRecorder recorder(store, reports.sink());
    for (int page = 0; page < 20; ++page) {
        recorder.record_deals(page_of_deals(page));
    }
    recorder.record_offers({whole_game(), "2025-05-14 08:00:00", {{"a", "t", 1, {}}}});
    recorder.flush();
    std::string error;
    const auto figures = store.figures(whole_game(), 1, kToday, error);
    ASSERT_TRUE(figures) << error;
    // 20 pages of 80 make 1600 deals, all within the one-day window.
    EXPECT_EQ(figures->window.deals, 20 * 80);
    EXPECT_TRUE(reports.messages().empty());
}

// Counts the writes it is handed and their deals.
class CountingWriter : public history::HistoryWriter {
  public:
    bool write_deals(const std::vector<history::DealRecord>& deals, std::string&) override {
        const std::lock_guard lock(lock_);
        writes_.push_back(deals.size());
        return true;
    }
    bool write_offers(const history::OfferSnapshot& snapshot, std::string&) override {
        const std::lock_guard lock(lock_);
        offer_reads_.push_back(snapshot.read_at);
        return true;
    }
    std::vector<std::size_t> writes() {
        const std::lock_guard lock(lock_);
        return writes_;
    }
    std::vector<std::string> offer_reads() {
        const std::lock_guard lock(lock_);
        return offer_reads_;
    }

  private:
    std::mutex lock_;
    std::vector<std::size_t> writes_;
    std::vector<std::string> offer_reads_;
};

TEST(HistoryRecorder, PagesThatComeAMomentApartAreWrittenTogether) {
    CountingWriter writer;
    HistoryRecorder recorder(writer, nullptr);
    for (int page = 0; page < 3; ++page) {
        recorder.record_deals(page_of_deals(page));
        // The test relies on the default gathering wait being longer than these gaps.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(writer.writes().empty());  // still gathering
    recorder.flush();
    // A single write of all 240 deals.
    EXPECT_EQ(writer.writes(), std::vector<std::size_t>{3 * 80});
}

TEST(HistoryRecorder, AnOfferListReadAgainUnchangedIsKeptOnce) {
    CountingWriter writer;
    HistoryRecorder recorder(writer, nullptr);
    const std::vector<history::OfferRecord> first{{"/buy/1", "t", 10, 0.5}};
    const std::vector<history::OfferRecord> second{{"/buy/1", "t", 9, 0.45}};
    history::Target other_server = whole_game();
    other_server.server = "7";
    recorder.record_offers({whole_game(), "08:00:00", first});
    recorder.record_offers({whole_game(), "08:00:05", first});   // unchanged
    recorder.record_offers({whole_game(), "08:00:10", second});  // a price changed
    recorder.record_offers({whole_game(), "08:00:15", first});   // changed back
    recorder.record_offers({other_server, "08:00:20", first});   // another target
    recorder.flush();
    EXPECT_EQ(writer.offer_reads(),
              (std::vector<std::string>{"08:00:00", "08:00:10", "08:00:15", "08:00:20"}));
}

TEST(HistoryRecorder, AWriteThatFailsIsReportedAndLaterRecordsAreStillTaken) {
    HistoryFile file("recorder-corrupt");
    {
        std::ofstream garbage(file.path(), std::ios::binary);
        garbage << std::string(8192, 'x');
    }
    history::HistoryStore store(file.path());
    Reports reports;
    HistoryRecorder recorder(store, reports.sink());
    // Flushed one by one, so that they are two writes, not one.
    recorder.record_deals(page_of_deals(1));
    recorder.flush();
    recorder.record_deals(page_of_deals(2));
    recorder.flush();
    const auto messages = reports.messages();
    // Each failing write reports once, and the recorder keeps taking records after the first
    // failure.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("not a database"), std::string::npos) << messages[0];
}

TEST(HistoryRecorder, AWriterFarBehindDropsNewerRecordsAndSaysSo) {
    GatedWriter writer;
    Reports reports;
    // A queue limit of 200 rows and no gathering wait, so each page is handed to the writer on its
    // own.
    HistoryRecorder recorder(writer, reports.sink(), 200, std::chrono::milliseconds(0));
    // The first page is taken by the worker and held, still counted until written; with the
    // next one 160 of the 200 rows are taken…
    recorder.record_deals(page_of_deals(0));
    writer.wait_for_a_write();
    recorder.record_deals(page_of_deals(1));
    // …so these are dropped at once instead of piling up.
    for (int page = 2; page < 5; ++page) {
        recorder.record_deals(page_of_deals(page));
    }
    writer.open();
    recorder.flush();
    const auto messages = reports.messages();
    ASSERT_FALSE(messages.empty());
    // Pages 2 to 4 would each push the count to 240, past 200, so they are dropped. Only pages 0
    // and 1 are written, 160 deals, and the message counts 3 × 80 = 240 dropped.
    EXPECT_EQ(writer.written(), 2u * 80);
    EXPECT_NE(messages[0].find("丢弃了 240 条"), std::string::npos) << messages[0];
}

TEST(HistoryRecorder, ClosingWritesWhatIsQueuedBeforeTheWorkerEnds) {
    HistoryFile file("recorder-close");
    history::HistoryStore store(file.path());
    {
        HistoryRecorder recorder(store, nullptr);
        for (int page = 0; page < 50; ++page) {
            recorder.record_deals(page_of_deals(page));
        }
    }
    std::string error;
    const auto figures = store.figures(whole_game(), 1, kToday, error);
    ASSERT_TRUE(figures) << error;
    EXPECT_EQ(figures->window.deals, 50 * 80);
}

TEST(HistoryRecorder, ClosingGivesUpOnAWriterThatDoesNotFinishInTime) {
    GatedWriter writer;
    Reports reports;
    auto recorder = std::make_unique<HistoryRecorder>(
        writer, reports.sink(), HistoryRecorder::kMostQueuedRows, std::chrono::milliseconds(0));
    recorder->record_deals(page_of_deals(0));
    writer.wait_for_a_write();
    recorder->record_deals(page_of_deals(1));
    std::thread opener([&writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writer.open();
    });
    // Close waits 50 ms, well under the 300 ms before the writer opens, so it stops waiting. Page
    // 0 still finishes once opened, and page 1 is dropped with one message naming its 80 rows.
    recorder->close(std::chrono::milliseconds(50));
    opener.join();
    // The held write finished; the page behind it was dropped, and that was said.
    EXPECT_EQ(writer.written(), 80u);
    const auto messages = reports.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("80"), std::string::npos);
    recorder->record_deals(page_of_deals(2));  // after closing: dropped silently
    // Destroying the closed recorder writes nothing more, as the count below shows.
    recorder.reset();
    EXPECT_EQ(writer.written(), 80u);
}

}  // namespace
}  // namespace quvolo
