// A command run as a shell runs it: its exit code and its output and errors.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct Saida {
    int codigo = -1;     // -1 when it did not end normally
    std::string texto;   // stdout and stderr
};

inline Saida RODACOMANDO(const std::string& cmd) {
    Saida s;
    std::FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return s;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) s.texto += buf;
    const int st = pclose(p);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return s;
}
