// A fresh empty folder that the test runs in (the game reads and writes relative
// to its working directory), removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

// A fresh empty folder to work in, left and removed on request.
struct PastaTempDir {
    fs::path antes, pasta;
    void entra() {
        antes = fs::current_path();
        std::random_device rd;
        pasta = fs::temp_directory_path() / ("grutalha-test-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(pasta / "lang");
        fs::create_directories(pasta / "minas");
        fs::current_path(pasta);
    }
    void sai() {
        if (antes.empty()) return;
        fs::current_path(antes);
        std::error_code ec;
        fs::remove_all(pasta, ec);
        antes.clear();
    }
};

class PastaTemp : public ::testing::Test {
protected:
    PastaTempDir dir;
    fs::path pasta;

    void SetUp() override {
        dir.entra();
        pasta = dir.pasta;
    }
    void TearDown() override { dir.sai(); }

    static void grava(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string le(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // A pack whose line i holds prefixo + i.
    static void pacote(const fs::path& p, int linhas, const std::string& prefixo) {
        std::string s;
        for (int i = 0; i < linhas; ++i) s += prefixo + std::to_string(i) + "\r\n";
        grava(p, s);
    }
};
