/*
 * Checks that LogHandler gathers log lines in memory, writes them out when an error arrives, and
 * stays within bounds. The log is reached through static functions, so each test calls init()
 * first.
 */
#include "devtools/LogHandler.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

TEST(LogHandler, WritesTheTracesAndTheHeaderWithTheFirstError) {
    LogHandler::init();
    Log::info("one");
    Log::warning("two");
    EXPECT_FALSE(Files::exists(LogHandler::getPath()));

    Log::error("three");
    const std::string text = Files::read(LogHandler::getPath()).value();
    EXPECT_THAT(text,
                testing::StartsWith("- trace:\none\n-trace-stack:\n\n- trace:\ntwo\n-trace-stack:\n\nGame Version: "));
    EXPECT_THAT(text, HasSubstr("\n-----------\n\nerror #0\n- log:\nthree\n-stack:\n"));
}

TEST(LogHandler, HoldsBoundedTracesAndErrors) {
    LogHandler::init();
    Log::error("first");
    for (int i = 0; i < 10'000; ++i) Log::info("line {}", i);
    EXPECT_LT(LogHandler::log().size(), 50'000u);
    EXPECT_THAT(LogHandler::log(), testing::AllOf(HasSubstr("first"), HasSubstr("line 9999")));

    // With "first" as error #0, these 101 run from #1 to #101, and the last must be left out.
    for (int i = 0; i < 101; ++i) Log::error("again");
    Log::info("after the last");
    EXPECT_THAT(LogHandler::log(), testing::AllOf(HasSubstr("error #100"), Not(HasSubstr("error #101")),
                                                  Not(HasSubstr("after the last"))));
}

TEST(LogHandler, AFailedWriteIsNotLogged) {
    LogHandler::init();
    // A folder in the file's place makes the write fail. Were that failure logged as an error, the
    // count would be 2.
    Files::createFolder(LogHandler::getPath());
    Log::error("only this");
    EXPECT_EQ(Log::errorCount(), 1);
}
