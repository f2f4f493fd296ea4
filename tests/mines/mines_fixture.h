// A game world in a temporary working folder, for the mine loader tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "platform/headless.h"
#include "mines/minefile.h"
#include "mines/pack.h"
#include "common/pasta_temp.h"
#include "settings/config.h"

class MinesTest : public PastaTemp {
  protected:
    void SetUp() override {
        headless::reset();
        ABRETELA("test");
        MONTACOMPORT();
        MONTAOBJECTDATA();
        for (int i = 0; i < 160; ++i) GTEXT[i] = "text " + std::to_string(i);
        GJOGO = TJOGO{};
        GMINA = TMINA{};
        GBONECO = TBONECO{};
        GJOGO.STATUS = STATUSJOGO;
        PastaTemp::SetUp();
    }

    static void grava(const std::string& nome, const std::vector<uint8_t>& b) {
        ASSERT_TRUE(minefile::write_file_replacing(nome, b)) << nome;
    }
    static std::vector<uint8_t> le(const std::string& nome) {
        std::vector<uint8_t> b;
        minefile::read_file(nome, b);
        return b;
    }
};

// A w x h mine with a treasure at (0, 0), the start marker at (w-1, h-1) when
// there is room for both, and a distinct background per column.
inline minefile::Mine mina(unsigned w, unsigned h, int64_t numero = -1) {
    minefile::Mine m;
    m.number = numero;
    m.resize(w, h);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) m.fundo(x, y) = static_cast<uint8_t>(2 + x % 20);
    if (w * h > 0) m.kind(0, 0) = 40;
    if (w * h > 1) m.kind(w - 1, h - 1) = minefile::STARTMARK;
    return m;
}

// Pads a pack past the 20 bytes the game insists on, with a record numbered
// above every mine asked for in the tests.
inline std::vector<minefile::Mine> com_enchimento(std::vector<minefile::Mine> v) {
    v.push_back(mina(3, 1, 60000));
    return v;
}
