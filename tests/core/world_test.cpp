// The fixed tables every rule of play reads.
#include <gtest/gtest.h>

#include "core/world.h"
#include "core/reset.h"

// World fills the behaviour, object, animation and treasure tables before each test, so a test can
// read them directly. LIMPAMINA is not called here, so a test that touches map cells has to call
// it first.
class World : public ::testing::Test {
protected:
    void SetUp() override {
        MONTACOMPORT();
        MONTAOBJECTDATA();
        MONTAANIMACAO();
        MONTAPONTOTESOURO();
    }
};

TEST_F(World, KindImagesAndValues) {
    // Images run in three stretches: kind 80 gives 80 + 35 = 115, kind 81 stands alone at 236, and
    // kind 82 gives 82 + 151 = 233. Kind 0 is the empty cell and is checked separately below.
    for (int k = 1; k < NKINDS; ++k) {
        int64_t want = k + 35;
        if (k == 81) want = 236;
        if (k >= 82) want = k + 151;
        EXPECT_EQ(GOBJECTDATA[k].IMAGEM, want) << "kind " << k;
    }
    EXPECT_EQ(GOBJECTDATA[0].TIPO, LIVRE);
    EXPECT_EQ(GOBJECTDATA[0].IMAGEM, 0);
    struct Case {
        int kind;
        int64_t tipo, valor;
    };
    const Case cases[] = {{1, CAVAVEL, 0},      {14, CAVAVEL, 0},   {15, QUEBRAVEL, 0},  {31, INQUEBRAVEL, 0},
                          {38, ESCADA, 0},      {40, TESOURO, 7},   {55, TESOURO, 22},   {56, QUEDAFIXA, 0},
                          {66, QUEDALEVE, 0},   {67, QUEDAPESADA, 0}, {70, QUEDAMEDIA, 0}, {71, ITEM, 1},
                          {76, ITEM, 6},        {77, EXPLOSIVO, 0}, {80, EXPLOSIVO, 0},  {81, BLOCO, 0},
                          {84, PERIGO, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GOBJECTDATA[c.kind].TIPO, c.tipo) << "kind " << c.kind;
        EXPECT_EQ(GOBJECTDATA[c.kind].VALOR, c.valor) << "kind " << c.kind;
    }
    // A treasure's VALOR is an index into PONTOTESOURO, not the points themselves: kind 40 holds
    // 7, and entry 7 is worth 1.
    EXPECT_EQ(PONTOTESOURO[GOBJECTDATA[40].VALOR], 1);
    EXPECT_EQ(PONTOTESOURO[GOBJECTDATA[55].VALOR], 30);
}

TEST_F(World, ClassBehaviour) {
    // The rows the rules lean on hardest.
    EXPECT_EQ(COMPORT[LIVRE].VAZIO, 1);
    EXPECT_EQ(COMPORT[LIVRE].ACESSO, 2);
    EXPECT_EQ(COMPORT[ESCADA].SUBIVEL, 1);
    EXPECT_EQ(COMPORT[ESCADA].SOLIDO, 1);
    EXPECT_EQ(COMPORT[ESCADA].ACESSO, 2);
    EXPECT_EQ(COMPORT[QUEDALEVE].PESO, 0);
    EXPECT_EQ(COMPORT[QUEDAMEDIA].PESO, 1);
    EXPECT_EQ(COMPORT[QUEDAPESADA].PESO, 2);
    EXPECT_EQ(COMPORT[QUEDAPESADA].SOMIMPACTO, 4);
    EXPECT_EQ(COMPORT[PERIGO].MATA, 1);
    EXPECT_EQ(COMPORT[PERIGO].CAI, 0);
    EXPECT_EQ(COMPORT[EXPLOSIVO].CAI, 1);
    EXPECT_EQ(COMPORT[EXPLOSIVO].FRAGILIDADE, 0);
    EXPECT_EQ(COMPORT[INQUEBRAVEL].FRAGILIDADE, 0);
    EXPECT_EQ(COMPORT[QUEBRAVEL].FRAGILIDADE, 2);
}

TEST_F(World, MinerSprites) {
    EXPECT_EQ(PARADO[0], 116);
    EXPECT_EQ(PARADO[2], 122);
    // MOVENDO holds four steps per movement, and pushing adds 5 to the movement number: 4 * (1 +
    // 5) + 2 = entry 26. USANDO holds two per group.
    EXPECT_EQ(MOVENDO[4 * (1 + 0) + 0], 119);        // first step right
    EXPECT_EQ(MOVENDO[4 * (5 + 0) + 3], 126);        // falling
    EXPECT_EQ(MOVENDO[4 * (1 + 5) + 2], 129);        // pushing right
    EXPECT_EQ(MOVENDO[4 * (2 + 5) + 1], 130);        // pushing left
    EXPECT_EQ(USANDO[2 * 2 + 1], 138);               // drill working left
}

TEST_F(World, CellsOffTheMapAreSafe) {
    LIMPAMINA();
    GOBJECT(100, 60).OBJETO = 5;
    // Column 100 still has storage although LARGURA is 99. Column 101 has none, so this write must
    // leave no trace in the neighbouring cell.
    GOBJECT(101, 0).OBJETO = 7;  // swallowed
    EXPECT_EQ(GOBJECT(100, 60).OBJETO, 5);
    // Reading outside the storage gives the border kind, whose class is INQUEBRAVEL.
    EXPECT_EQ(GOBJECT(-2, 0).OBJETO, KINDBORDA);
    EXPECT_EQ(CLASSECELULA(-2, -2), INQUEBRAVEL);
    EXPECT_EQ(FUNDO(0, 0), 1);
    EXPECT_EQ(GMINA.LARGURA, 99);
    ESVAZIACELULA(100, 60);
    EXPECT_EQ(GOBJECT(100, 60).OBJETO, 0);
}
