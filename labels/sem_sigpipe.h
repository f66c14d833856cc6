#pragma once
// Writing to a printer whose reader went away (a FIFO reader that died, a network printer that
// closed) must end in an error for the operator, never in SIGPIPE ending the station. While one of
// these lives, SIGPIPE is held on the calling thread; one raised meanwhile is taken off before the
// mask is restored, so the write fails with EPIPE instead.
#include <pthread.h>
#include <signal.h>

#include <ctime>

namespace pesagem {

class SemSigpipe {
public:
    SemSigpipe() {
        sigemptyset(&sigpipe_);
        sigaddset(&sigpipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &sigpipe_, &anterior_);
    }
    ~SemSigpipe() {
        if (sigismember(&anterior_, SIGPIPE)) return;  // held by the caller already
        sigset_t pendentes;
        sigpending(&pendentes);
        const timespec agora{0, 0};
        if (sigismember(&pendentes, SIGPIPE)) sigtimedwait(&sigpipe_, nullptr, &agora);
        pthread_sigmask(SIG_SETMASK, &anterior_, nullptr);
    }
    SemSigpipe(const SemSigpipe&) = delete;
    SemSigpipe& operator=(const SemSigpipe&) = delete;

private:
    sigset_t sigpipe_, anterior_;
};

}  // namespace pesagem
