/*
 * Checks that a save folder has one lock holder at a time, within a process and across two, and
 * that a refusal leaves its reason in the caller's string. The lock lasts as long as the object
 * Acquire returns, so it ends when that object is reset or its process is killed. A temporary
 * folder keeps each test apart.
 */
#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/temp_folder.h"

namespace sawdust {
namespace {

TEST(FolderLock, OneHolderAtATimeUntilItGoesOrItsProcessDies) {
    fixtures::TempFolder temp;
    const auto folder = temp.path() / "player";
    std::string error;
    auto first = FolderLock::Acquire(folder, error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(FolderLock::Acquire(folder, error));
    EXPECT_NE(error.find("already running on the save folder " + folder.string()),
              std::string::npos)
        << error;
    first.reset();
    EXPECT_TRUE(FolderLock::Acquire(folder, error)) << error;

    // A holder killed on the spot leaves the folder free.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string why;
        // The child answers over the pipe after its attempt and then sleeps with the lock held, so
        // the parent's blocking read keeps it from trying too early.
        const auto held = FolderLock::Acquire(folder, why);
        (void)!::write(ready[1], held ? "y" : "n", 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_FALSE(FolderLock::Acquire(folder, error));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(FolderLock::Acquire(folder, error)) << error;
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FolderLock, AFolderThatCannotHoldTheLockSaysWhy) {
    fixtures::TempFolder temp;
    // A plain file as the parent makes the folder impossible to create, whatever rights the user
    // has.
    const auto blocker = temp.path() / "file";
    {
        std::FILE* f = std::fopen(blocker.c_str(), "w");
        std::fclose(f);
    }
    std::string error;
    EXPECT_FALSE(FolderLock::Acquire(blocker / "player", error));
    EXPECT_NE(error.find("cannot lock the save folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace sawdust
