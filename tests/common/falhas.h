// Faults a test can put in the way of the game's files: a disk that takes no
// more bytes, and pipes standing where a file should be.
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// While it lives, writing any byte to a file fails with EFBIG, as a full disk
// would fail it; this works for root too, where a read-only folder does not.
class DISCOCHEIO {
public:
    DISCOCHEIO() {
        getrlimit(RLIMIT_FSIZE, &antes);
        sinal = signal(SIGXFSZ, SIG_IGN);
        rlimit zero = antes;
        zero.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &zero);
    }
    ~DISCOCHEIO() {
        setrlimit(RLIMIT_FSIZE, &antes);
        signal(SIGXFSZ, sinal);
    }
    DISCOCHEIO(const DISCOCHEIO&) = delete;
    DISCOCHEIO& operator=(const DISCOCHEIO&) = delete;

private:
    rlimit antes{};
    sighandler_t sinal;
};

// What the code under test prints on stderr, caught through a pipe (gtest's own
// capture goes through a file, which DISCOCHEIO would stop). Short outputs only:
// they must fit in the pipe.
class CAPTURAERRO {
public:
    CAPTURAERRO() {
        std::fflush(stderr);
        if (pipe(fds) != 0) return;
        antigo = dup(2);
        dup2(fds[1], 2);
    }
    std::string texto() {
        if (antigo < 0) return "";
        std::fflush(stderr);
        dup2(antigo, 2);
        close(antigo);
        antigo = -1;
        close(fds[1]);
        std::string s;
        char buf[4096];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0) s.append(buf, static_cast<size_t>(n));
        close(fds[0]);
        return s;
    }
    ~CAPTURAERRO() { texto(); }

private:
    int fds[2] = {-1, -1};
    int antigo = -1;
};

// A named pipe with no writer at `p`. An open that would block on it ends the
// test program within `segundos` (the alarm's default action), so a reader that
// hangs fails fast instead of at the suite's timeout.
inline void CANO(const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0) << p; }
// A Unix socket bound at `p`: a node that is neither a file nor a folder and
// cannot be read, which stands for a device without touching a real one.
inline void TOMADA(const std::filesystem::path& p) {
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un end{};
    end.sun_family = AF_UNIX;
    ASSERT_LT(p.native().size(), sizeof end.sun_path) << p;
    std::strcpy(end.sun_path, p.c_str());
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&end), sizeof end), 0) << p;
    close(s);  // the node stays, with nobody listening
}
class ALARME {
public:
    explicit ALARME(unsigned segundos) { alarm(segundos); }
    ~ALARME() { alarm(0); }
};

// The files in a folder, for checking that nothing else was left or touched.
inline std::string CONTEUDOPASTA(const std::filesystem::path& pasta) {
    std::vector<std::string> lista;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(pasta, ec)) lista.push_back(e.path().filename().string());
    std::sort(lista.begin(), lista.end());
    std::string nomes;
    for (const auto& n : lista) nomes += n + " ";
    return nomes;
}

// The names in a folder that a temporary file of the safe writer would have.
inline std::string TEMPORARIOS(const std::filesystem::path& pasta) {
    std::string nomes;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(pasta, ec)) {
        const std::string n = e.path().filename().string();
        if (n.find(".tmp-") != std::string::npos) nomes += n + " ";
    }
    return nomes;
}
