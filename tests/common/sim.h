// Running the real game headless: grutalha-sim with the given arguments, its
// output and errors into one file, from a chosen folder when asked.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The exit code of `grutalha-sim ARGS` (ARGS as a shell would split them), or
// -1 when it did not end normally. Output and errors go to `saida`; with
// `pasta` the run starts in that folder.
inline int RODASIM(const std::string& args, const std::filesystem::path& saida = "/dev/null",
                   const std::filesystem::path& pasta = {}) {
    std::string cmd;
    if (!pasta.empty()) cmd = "cd '" + pasta.string() + "' && ";
    cmd += std::string("'") + GRUTALHA_SIM + "' " + args + " >'" + saida.string() + "' 2>&1";
    const int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// The whole of a file a run wrote ("" when there is none).
inline std::string LECONTEUDO(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
