// The base of the screen fixtures (menus and editor): a fresh folder, the game
// as start-up leaves it with the whole status table, and frames run exactly as
// the frame loop runs them.
#pragma once
#include "common/mundo.h"
#include "common/pasta_temp.h"
#include "app/app.h"
#include "core/frameloop.h"
#include "sound/sound.h"

class TelasDoJogo : public PastaTemp {
protected:
    void SetUp() override {
        PastaTemp::SetUp();
        MUNDODETESTE();
        REGISTRASTATUS();
    }
    void TearDown() override {
        FREESOUND();
        PastaTemp::TearDown();
    }
    static void quadro() { QUADRO(); }
    static void quadros(int n) {
        for (int i = 0; i < n; ++i) quadro();
    }
};
