// The lock-free hand-over between a writer and a reader thread: the newest value, never a torn one.
#include <gtest/gtest.h>

#include <thread>

#include "platform/vst3/TripleBuffer.h"

namespace {

struct Record {
    long serial;
    long copies[15]; // all equal to serial when the record is whole
};

TEST(TripleBuffer, ReaderSeesOnlyWholeRecordsInOrder)
{
    Kelvorn::TripleBuffer<Record> buffer;
    EXPECT_FALSE(buffer.take()) << "nothing published yet";
    constexpr long kRecords = 200000;
    std::thread writer([&] {
        for (long serial = 1; serial <= kRecords; ++serial) {
            Record& record = buffer.back();
            record.serial = serial;
            for (long& copy : record.copies)
                copy = serial;
            buffer.publish();
        }
    });
    long last = 0;
    bool torn = false, backwards = false;
    while (last < kRecords) {
        if (!buffer.take())
            continue;
        const Record& record = buffer.front();
        for (long copy : record.copies)
            torn = torn || copy != record.serial;
        backwards = backwards || record.serial <= last;
        last = record.serial;
    }
    writer.join();
    EXPECT_FALSE(torn);
    EXPECT_FALSE(backwards);
    EXPECT_FALSE(buffer.take()) << "each value is taken once";
}

} // namespace
