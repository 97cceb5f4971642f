#pragma once

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace shell {

// Runs print jobs one after another, in the order they were given, each waited for on a thread
// of the queue's own, so that several office processes never meet on one profile and a batch
// prints in its order. add() returns at once. The destructor waits for the jobs still queued.
class PrintQueue {
public:
    struct Job {
        QString program;
        QStringList arguments;
        QString folder; // working folder
    };

    PrintQueue();
    ~PrintQueue();
    PrintQueue(const PrintQueue &) = delete;
    PrintQueue &operator=(const PrintQueue &) = delete;

    void add(Job job);
    // Waits until no job is queued or running, at most timeoutMs; true when idle.
    bool waitIdle(int timeoutMs);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool running_ = false; // a job is in hand
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace shell
