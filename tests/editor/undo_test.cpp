// The undo ring: 50 snapshots, undo back to the oldest kept, redo forward to
// the newest, a change dropping what could be redone.
#include "fixture.h"

namespace {

using Desfazer = Editor;

// Change k (1, 2, ...): a snapshot, then a treasure at (k, 1).
void muda(int64_t k) {
    GRAVAUNDO();
    GOBJECT(k, 1).OBJETO = 40;
}
// How many changes the mine shows: the changes leave treasures at 1..n.
int64_t mudancas() {
    int64_t n = 0;
    while (GOBJECT(n + 1, 1).OBJETO == 40) ++n;
    return n;
}

TEST_F(Desfazer, UndoInAFreshEditorChangesNothing) {
    GOBJECT(4, 4).OBJETO = 60;
    GBONECO.X = 2;
    FAZUNDO();
    EXPECT_EQ(GOBJECT(4, 4).OBJETO, 60);
    EXPECT_EQ(GBONECO.X, 2);
    FAZREDO();
    EXPECT_EQ(GOBJECT(4, 4).OBJETO, 60);
}

TEST_F(Desfazer, OneChangeUndoneRedoneAndASecondRedoDoesNothing) {
    muda(1);
    FAZUNDO();
    EXPECT_EQ(mudancas(), 0);
    FAZREDO();
    EXPECT_EQ(mudancas(), 1);
    GOBJECT(9, 9).OBJETO = 1;  // no snapshot: a second redo must not wipe it
    FAZREDO();
    EXPECT_EQ(mudancas(), 1);
    EXPECT_EQ(GOBJECT(9, 9).OBJETO, 1);
}

TEST_F(Desfazer, SixtyChangesGiveFortyNineUndosBackToTheStateBeforeTheTwelfth) {
    for (int64_t k = 1; k <= 60; ++k) muda(k);
    for (int i = 1; i <= 49; ++i) {
        FAZUNDO();
        EXPECT_EQ(mudancas(), 60 - i) << "undo " << i;
    }
    FAZUNDO();
    EXPECT_EQ(mudancas(), 11);
    // And all the way forward again.
    for (int i = 0; i < 60; ++i) FAZREDO();
    EXPECT_EQ(mudancas(), 60);
}

TEST_F(Desfazer, AChangeAfterTwoUndosDropsTheRedos) {
    for (int64_t k = 1; k <= 4; ++k) muda(k);
    FAZUNDO();
    FAZUNDO();
    ASSERT_EQ(mudancas(), 2);
    GRAVAUNDO();
    GOBJECT(50, 50).OBJETO = 1;
    FAZREDO();
    EXPECT_EQ(mudancas(), 2);
    EXPECT_EQ(GOBJECT(50, 50).OBJETO, 1);
    FAZUNDO();
    EXPECT_EQ(GOBJECT(50, 50).OBJETO, 0);
    EXPECT_EQ(mudancas(), 2);
}

TEST_F(Desfazer, TheSnapshotCoversTheMarginsAllLayersAndTheStartCell) {
    GRAVAUNDO();
    FUNDO(-1, -1) = 7;
    FRENTE(100, 60) = 3;
    GOBJECT(100, -1).OBJETO = 31;
    GBONECO.X = 8;
    GBONECO.Y = 9;
    FAZUNDO();
    EXPECT_EQ(FUNDO(-1, -1), 1);
    EXPECT_EQ(FRENTE(100, 60), 0);
    EXPECT_EQ(GOBJECT(100, -1).OBJETO, 0);
    EXPECT_EQ(GBONECO.X, 0);
    EXPECT_EQ(GBONECO.Y, 0);
}

TEST_F(Desfazer, UndoAndRedoLeaveTheUnsavedMarkAsItWas) {
    for (int64_t alterada : {0, 1}) {
        muda(1);
        GMINA.ALTERADA = alterada;
        FAZUNDO();
        EXPECT_EQ(GMINA.ALTERADA, alterada);
        FAZREDO();
        EXPECT_EQ(GMINA.ALTERADA, alterada);
    }
}

TEST_F(Desfazer, OpeningAnotherMineForgetsTheRing) {
    muda(1);
    muda(2);
    CLEAREDITORMINE();
    FAZUNDO();
    EXPECT_EQ(mudancas(), 2);
}

}  // namespace
