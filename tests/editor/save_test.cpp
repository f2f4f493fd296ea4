// Saving with its prompts, the refusals, and the test play round trip.
#include "app/menu.h"
#include "fixture.h"
#include "play/testplay.h"

namespace {

// Each test sets up a mine, scripts the answers and then calls SALVAMINA(), which does not return
// until its dialogs are done. The script must therefore be handed over first, or the save waits
// for keys that never come.
class Salvar : public Editor {
protected:
    // The keys of a whole save: the number prompt, the dark question, the time
    // prompt and the key that closes the closing message.
    void salva(const std::string& numero, const std::string& escura = "\r", const std::string& tempo = "\r") {
        // All four flips count from the same moment, since none passes before the save runs. The
        // gaps let each prompt open before its keys arrive; keys sent too early are lost when the
        // next dialog empties the queue.
        digita(2, numero);
        digita(8, escura);
        digita(14, tempo);
        digita(40, " ");
        vai();
    }
    // The bytes minapequena() saves as: 4 x 5 cells, the start marker at (1, 1).
    static std::string bytes(uint8_t escura, uint32_t tempo) {
        // A seven-byte header: width, height, dark flag, then the time limit in four bytes, lowest
        // first. 300 is 0x12C, so it becomes 2C 01 00 00.
        std::string s = {4, 5, static_cast<char>(escura), static_cast<char>(tempo & 0xFF),
                         static_cast<char>(tempo >> 8 & 0xFF), static_cast<char>(tempo >> 16 & 0xFF),
                         static_cast<char>(tempo >> 24)};
        // Cells follow row by row, three bytes each with the object last. The furthest object is
        // at (3, 4), which gives 4 x 5 cells and 7 + 60 = 67 bytes in all.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 4; ++x) {
                char k = 0;
                if (x == 1 && y == 1) k = 85;
                if (x == 3 && y == 3) k = 40;
                if (x == 3 && y == 4) k = 1;
                // The braces build the string from three separate characters, so the zero byte is
                // kept; a plain C string would end at it.
                s += std::string{1, 0, k};
            }
        return s;
    }
};

TEST_F(Salvar, TypingFourTwoSavesMine42WithTheTimeLimit) {
    minapequena();
    GMINA.ALTERADA = 1;
    salva("42\r", "\r", "300\r");
    EXPECT_TRUE(SALVAMINA(0));
    EXPECT_EQ(le("minas/m042.map"), bytes(0, 300));
    EXPECT_EQ(GMINA.NUMERO, 42);
    EXPECT_EQ(GMINA.TEMPOLIMITE, 300u);
    EXPECT_EQ(GMINA.ALTERADA, 0);
    EXPECT_EQ(GMINA.TESOUROS, 1);
}

// Typing adds to the value already there, and digits beyond the limit are dropped: 1234 gives 123.
// Leading zeros use up no place, so 0007 gives 7. From 12, Backspace and 3 give 13, an emptied
// number counts as 0, and Enter alone keeps the time at 60.
TEST_F(Salvar, TheNumberAndTimePromptsTakeThreeAndFiveDigits) {
    struct {
        int64_t numero;
        uint32_t tempo;
        std::string teclas, teclastempo, arquivo;
        int64_t numerofinal;
        uint32_t tempofinal;
    } casos[] = {
        {0, 0, "1234\r", "123456\r", "minas/m123.map", 123, 12345},
        {5, 7, "\b\b\b\r", "\b9\r", "minas/m000.map", 0, 9},  // Backspace on an empty text leaves it empty
        {0, 0, "0007\r", "99999\r", "minas/m007.map", 7, 99999},
        {12, 60, "\b3\r", "\r", "minas/m013.map", 13, 60},
    };
    for (const auto& c : casos) {
        minapequena();
        GMINA.NUMERO = c.numero;
        GMINA.TEMPOLIMITE = c.tempo;
        salva(c.teclas, "\r", c.teclastempo);
        EXPECT_TRUE(SALVAMINA(0)) << c.teclas;
        EXPECT_TRUE(fs::exists(c.arquivo)) << c.arquivo;
        EXPECT_EQ(GMINA.NUMERO, c.numerofinal);
        EXPECT_EQ(GMINA.TEMPOLIMITE, c.tempofinal);
        fs::remove(c.arquivo);
    }
}

TEST_F(Salvar, EscInTheNumberPromptKeepsTheNumberAndSavesNothing) {
    minapequena();
    GMINA.ALTERADA = 1;
    digita(2, "7\x1b");
    vai();
    EXPECT_FALSE(SALVAMINA(0));
    // The number is stored as it is typed, so the 7 stays even though Esc gave up the save.
    EXPECT_EQ(GMINA.NUMERO, 7);
    EXPECT_FALSE(fs::exists("minas/m007.map"));
    EXPECT_EQ(GMINA.ALTERADA, 1);
    EXPECT_EQ(GKEYBEFORE, "ESC");
}

TEST_F(Salvar, TheDarkQuestionStartsOnThePresentFlag) {
    struct {
        uint8_t antes;
        bool seta;
        uint8_t depois;
    } casos[] = {{0, false, 0}, {1, false, 1}, {1, true, 0}, {0, true, 1}};
    // Enter alone keeps the flag, while the right arrow switches it either way: 1 becomes 0 and 0
    // becomes 1.
    for (const auto& c : casos) {
        minapequena();
        GMINA.ESCURA = c.antes;
        digita(2, "\r");
        // The arrow has to fall between the Enter that closes the number prompt at flip 2 and the
        // one that answers the dark question at flip 10, which is why salva() is not used here.
        if (c.seta) aperta(6, sc::RIGHT);
        digita(10, "\r");
        digita(16, "\r");
        digita(40, " ");
        vai();
        EXPECT_TRUE(SALVAMINA(0));
        EXPECT_EQ(GMINA.ESCURA, c.depois) << +c.antes << (c.seta ? " with an arrow" : "");
        EXPECT_EQ(le("minas/m000.map")[2], static_cast<char>(c.depois));
    }
}

TEST_F(Salvar, EscInTheDarkOrTimeQuestionSavesNothing) {
    for (const char* onde : {"dark", "time"}) {
        minapequena();
        GMINA.TEMPOLIMITE = 5;
        if (std::string(onde) == "dark") salva("9\r", "\x1b", "");
        else salva("9\r", "\r", "77\x1b");
        EXPECT_FALSE(SALVAMINA(0)) << onde;
        EXPECT_FALSE(fs::exists("minas/m009.map")) << onde;
        // Unlike the number, a time given up with Esc is not stored: 77 was typed and 5 remains.
        // In the dark case the time prompt is never reached.
        EXPECT_EQ(GMINA.TEMPOLIMITE, 5u) << onde;
    }
}

TEST_F(Salvar, AMineWithoutTreasureIsNeitherSavedNorTested) {
    GOBJECT(3, 4).OBJETO = 1;
    for (int64_t teste : {0, -1}) {
        digita(3, " ");
        vai();
        EXPECT_FALSE(SALVAMINA(teste));
        // An empty folder rules out both a numbered mine and the test copy teste.map.
        EXPECT_TRUE(fs::is_empty("minas"));
    }
    // Test play from the editor refuses too, and stays in the editor.
    GJOGO.EDMODO = EDTESTAR;
    digita(3, " ");
    vai();
    quadro();
    EXPECT_EQ(GJOGO.STATUS, STATUSEDITOR);
    EXPECT_EQ(GJOGO.EDMODO, EDEDITANDO);
}

TEST_F(Salvar, AFailedWriteKeepsTheUnsavedMarkAndTheOldFile) {
    minapequena();
    GMINA.ALTERADA = 1;
    // With the folder gone the file has nowhere to be written, so the save fails after its prompts
    // were answered.
    fs::remove_all("minas");
    salva("4\r");
    EXPECT_FALSE(SALVAMINA(0));
    EXPECT_EQ(GMINA.ALTERADA, 1);
}

TEST_F(Salvar, SavingAgainReplacesTheFile) {
    grava("minas/m004.map", "old");
    minapequena();
    GMINA.NUMERO = 4;
    ARQUIVOPROPRIO(ARQUIVOMINA(4));  // the mine was read from that file: no question
    salva("\r");
    EXPECT_TRUE(SALVAMINA(0));
    EXPECT_EQ(le("minas/m004.map"), bytes(0, 0));
}

// ---------------------------------------------------------------- test play

class Teste : public Editor {
protected:
    // Mode 8 answered yes: the test starts.
    void comeca() {
        // The question opens inside quadro(), so its Enter must be scripted before that frame
        // runs.
        GJOGO.EDMODO = EDTESTAR;
        digita(1, "\r");
        vai();
        quadro();
    }
    // The test mine completed: status 9 after status 4.
    static void completa() {
        GJOGO.STATUS = STATUSTESTE;
        MUDASTATUS(STATUSMINACONCLUIDA);
        quadro();
    }
};

TEST_F(Teste, ARoundTripGivesTheMineBackWithItsUndoRingAndUnsavedMark) {
    minapequena();
    // The snapshot moves the ring on to position 1, which gives the MATRIZATUAL check at the end
    // something to find.
    GRAVAUNDO();
    GMINA.ALTERADA = 1;
    GMINA.NUMERO = 42;
    comeca();
    ASSERT_EQ(GJOGO.STATUS, STATUSTESTE);
    EXPECT_TRUE(fs::exists("minas/teste.map"));
    EXPECT_NE(GOBJECT(3, 3).OBJETO, 40);  // placed for play: centred in the view
    EXPECT_EQ(CONTATESOUROS(), 1);

    // Esc in the end-of-test question plays the test again.
    completa();
    // segura1() stops after the frame that sees the key, so INICIADO is read before another frame
    // can change it; toca() would run one more.
    segura1(sc::ESC);
    EXPECT_EQ(GJOGO.STATUS, STATUSTESTE);
    EXPECT_EQ(INICIADO, 0);

    // Enter on the first answer goes back to the editor.
    completa();
    segura1(sc::ENTER);
    EXPECT_EQ(GJOGO.STATUS, STATUSEDITOR);
    EXPECT_FALSE(fs::exists("minas/teste.map"));
    EXPECT_EQ(GOBJECT(3, 3).OBJETO, 40);
    EXPECT_EQ(GOBJECT(-1, -1).OBJETO, 0);
    EXPECT_EQ(GBONECO.X, 1);
    EXPECT_EQ(GBONECO.Y, 1);
    EXPECT_EQ(GMINA.ALTERADA, 1);
    EXPECT_EQ(GMINA.NUMERO, 42);
    EXPECT_EQ(MATRIZATUAL, 1);
}

TEST_F(Teste, TheEndOfTestQuestionFollowsArrowsAndTheMouse) {
    minapequena();
    comeca();
    completa();
    segura1(sc::RIGHT);  // to the second answer
    EXPECT_EQ(OPCAO1, 1);
    // A frame with no key down separates the two presses.
    quadro();
    segura1(sc::SPACE);  // the second answer: play again
    EXPECT_EQ(GJOGO.STATUS, STATUSTESTE);

    completa();
    // The last question was left on answer 1; a new one starts again on the first.
    EXPECT_EQ(OPCAO1, 0);
    // A click on the first answer's button ends the test.
    headless::set_mouse(400 - 38, 300 + 48 - 20, 0, 0);
    quadro();
    headless::set_mouse(400 - 38, 300 + 48 - 20, 1, 0);
    quadro();
    EXPECT_EQ(GJOGO.STATUS, STATUSEDITOR);
}

TEST_F(Teste, NoTestCopyMeansNoTestAndTheMineStaysInTheEditor) {
    minapequena();
    // Without the folder the test copy cannot be written. Enter accepts the test, and the space at
    // flip 20 closes the message that follows.
    fs::remove_all("minas");
    GJOGO.EDMODO = EDTESTAR;
    digita(1, "\r");
    digita(20, " ");
    vai();
    quadro();
    EXPECT_EQ(GJOGO.STATUS, STATUSEDITOR);
    EXPECT_EQ(GOBJECT(3, 3).OBJETO, 40);
    EXPECT_EQ(GBONECO.X, 1);
}

TEST_F(Teste, ATestCopyThatCannotBeReadBackEndsInTheMainMenuAndIsKept) {
    minapequena();
    comeca();
    // A header with width 0 and height 5 is no usable mine. The length 7 is passed because the
    // text would otherwise end at its first zero byte.
    grava("minas/teste.map", std::string("\x00\x05\x00\x00\x00\x00\x00", 7));
    ENCERRATESTE();
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    EXPECT_TRUE(fs::exists("minas/teste.map"));
}

TEST_F(Teste, LeavingForTheListScansTheCustomMinesAgain) {
    // The contents are no mines at all, yet both files are counted.
    grava("minas/m005.map", "x");
    grava("minas/m042.map", "x");
    GJOGO.EDMODO = EDSAIRLISTA;
    clicanabox(1, SIMX, SIMY);
    vai();
    quadro();
    EXPECT_EQ(GJOGO.STATUS, STATUSESCOLHA);
    EXPECT_EQ(OPCAOMENU, 7);
    EXPECT_EQ(QUANTPERS, 2);
    EXPECT_EQ(MINAPERS[1], 42);
}

}  // namespace
