/*
 * Hands jobs to a single worker thread that runs each as a child process. The mutex guards the
 * deque and both flags. Worker and waitIdle() callers wait on the same condition variable, hence
 * notify_all().
 */
#include "platform/shell/PrintQueue.h"

#include <QProcess>

#include <chrono>

namespace shell {

PrintQueue::PrintQueue()
    : worker_([this] { run(); })
{
}

PrintQueue::~PrintQueue()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void PrintQueue::add(Job job)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

bool PrintQueue::waitIdle(int timeoutMs)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return jobs_.empty() && !running_; });
}

void PrintQueue::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty())
                return; // stopping, and every job has run
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock as the pop, so waitIdle() cannot see an empty deque while
            // the job in hand is uncounted.
            running_ = true;
        }
        QProcess process;
        process.setWorkingDirectory(job.folder);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(job.program, job.arguments);
        // A program that does not start is passed over and the next job follows; -1 waits without
        // a time limit.
        if (process.waitForStarted())
            process.waitForFinished(-1);
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        changed_.notify_all();
    }
}

} // namespace shell
