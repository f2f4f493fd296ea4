// The pack loader: finding a record, placing it, and refusing damaged packs.
#include "mines_fixture.h"

#include <fstream>

#include "common/falhas.h"

namespace {

using minefile::Mine;

// Adds nothing to MinesTest but the suite name. The tests write minas.bin in the working folder,
// call LOADMINE and read the outcome from globals: GFALHAMINA is 0 after a load, 87 when the pack
// is refused and 88 when there is no regular file to read.
class MineLoader : public MinesTest {};

TEST_F(MineLoader, PlacesTheFirstRecordNumberedAtLeastTheOneAsked) {
    std::vector<Mine> v;
    for (int n : {1, 2, 5}) {
        Mine m = mina(4, 3, n);
        m.time = 100 + n;  // tells the records apart
        v.push_back(m);
    }
    // The numbers leave a gap at 3 and 4. Asking for 3 must therefore give record 5 with time 105,
    // while 0 and negative numbers give the first record.
    grava("minas.bin", minefile::encode_pack(3, v));
    const struct {
        int64_t pedida;
        uint32_t tempo;
    } casos[] = {{0, 101}, {-7, 101}, {1, 101}, {2, 102}, {3, 105}, {5, 105}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedida);
        GJOGO.STATUS = STATUSJOGO;
        LOADMINE(c.pedida, 0);
        EXPECT_EQ(GFALHAMINA, 0);
        EXPECT_EQ(GMINA.TEMPOLIMITE, c.tempo);
        EXPECT_EQ(GJOGO.STATUS, STATUSJOGO);
        EXPECT_EQ(GJOGO.QUANTMINAS, 3);
    }

    // Above every record: refused although records were read on the way.
    LOADMINE(6, 0);
    EXPECT_EQ(GFALHAMINA, 87);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    // A refused load leaves an empty mine of the full 100 x 60. These fields hold the last column
    // and row, not the size, hence 99 and 59.
    EXPECT_EQ(GMINA.LARGURA, 99);
    EXPECT_EQ(GMINA.ALTURA, 59);
    EXPECT_EQ(GMINA.TESOUROS, 0);
    EXPECT_EQ(GOBJECT(12, 7).OBJETO, 0);  // where the last mine had its ring
}

TEST_F(MineLoader, CentresSmallMinesAndRingsThem) {
    // Mines smaller than 24 x 16 are centred in that area, each direction on its own, with half
    // cells rounded up: a width of 23 leaves (24 - 23) / 2 = 0.5, so dx is 1, and a width of 1
    // leaves 11.5, so dx is 12. From 24 columns or 16 rows on, the offset is 0.
    const struct {
        unsigned w, h;
        int64_t dx, dy;
    } casos[] = {{24, 16, 0, 0}, {23, 15, 1, 1}, {1, 2, 12, 7}, {25, 3, 0, 7}, {100, 60, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Mine m = mina(c.w, c.h, 1);
        // The extra record is needed for the smallest case: 1 x 2 cells make a pack of 2 + 9 + 6 =
        // 17 bytes, which would be refused for its length alone.
        grava("minas.bin", minefile::encode_pack(1, com_enchimento({m})));
        LOADMINE(1, 0);
        ASSERT_EQ(GFALHAMINA, 0);
        EXPECT_EQ(GMINA.LARGURA, c.w - 1 + c.dx);
        EXPECT_EQ(GMINA.ALTURA, c.h - 1 + c.dy);
        EXPECT_EQ(GBONECO.X, c.w - 1 + c.dx);
        EXPECT_EQ(GBONECO.Y, c.h - 1 + c.dy);
        EXPECT_EQ(GMINA.XINICIAL, GBONECO.X);
        EXPECT_EQ(GMINA.YINICIAL, GBONECO.Y);
        EXPECT_EQ(GOBJECT(c.dx, c.dy).OBJETO, 40);
        EXPECT_EQ(FUNDO(c.dx, c.dy), 2);
        EXPECT_EQ(GOBJECT(GBONECO.X, GBONECO.Y).OBJETO, 0);  // the marker is an empty cell
        // The ring: all four corners and a cell on each side.
        for (auto [x, y] : {std::pair{c.dx - 1, c.dy - 1},
                            {c.dx + c.w, c.dy + c.h},
                            {c.dx - 1, c.dy + c.h},
                            {c.dx + c.w, c.dy - 1},
                            {c.dx, c.dy - 1},
                            {c.dx - 1, c.dy}}) {
            EXPECT_EQ(GOBJECT(x, y).OBJETO, KINDBORDA) << x << "," << y;
            EXPECT_EQ(FUNDO(x, y), 1);
        }
        // Nothing outside the ring.
        if (c.dx > 1) {
            // The guard keeps the index inside the layers, whose columns start at -1: with an
            // offset of 0 this would ask for column -2. Of the cases, the 1 x 2 mine gets here and
            // looks at column 10.
            EXPECT_EQ(GOBJECT(c.dx - 2, c.dy).OBJETO, 0);
        }
    }
}

TEST_F(MineLoader, TheLargestMineRingsTheEdgesOfTheLayers) {
    grava("minas.bin", minefile::encode_pack(1, {mina(100, 60, 1)}));
    LOADMINE(1, 0);
    ASSERT_EQ(GFALHAMINA, 0);
    // The layers reach one cell past the mine on every side, columns -1..100 and rows -1..60, so
    // that even a 100 x 60 mine has room for its ring.
    for (int64_t x = -1; x <= 100; ++x) {
        EXPECT_EQ(GOBJECT(x, -1).OBJETO, KINDBORDA);
        EXPECT_EQ(GOBJECT(x, 60).OBJETO, KINDBORDA);
    }
    for (int64_t y = -1; y <= 60; ++y) {
        EXPECT_EQ(GOBJECT(-1, y).OBJETO, KINDBORDA);
        EXPECT_EQ(GOBJECT(100, y).OBJETO, KINDBORDA);
    }
    EXPECT_EQ(GOBJECT(99, 59).OBJETO, 0);  // the start cell
    EXPECT_EQ(GMINA.LARGURA, 99);
    EXPECT_EQ(GMINA.ALTURA, 59);
}

TEST_F(MineLoader, ReadsEveryFieldOfTheRecord) {
    Mine m = mina(5, 4, 1);
    m.dark = 1;
    m.time = 0x01020304;
    m.frente(1, 0) = 7;
    m.fundo(2, 1) = 0;                   // water
    m.kind(3, 0) = 55;                   // a second treasure
    m.kind(4, 0) = 84;                   // the last kind, no treasure
    // The marker that mina() put at (4, 3) is cleared, which leaves (1, 2) and (2, 3). The second
    // comes later row by row, so the player starts there, and the first must still turn into an
    // empty cell.
    m.kind(1, 2) = minefile::STARTMARK;  // two markers: the later one in
    m.kind(4, 3) = 0;                    // reading order wins
    m.kind(2, 3) = minefile::STARTMARK;
    grava("minas.bin", minefile::encode_pack(1, com_enchimento({m})));
    // Values left by an earlier game, set so that the zeros checked at the end can come from
    // nothing but the load.
    INICIADO = 1;
    GJOGO.FASE = 5;
    GJOGO.ULTEXPLOSAO = 4;
    LOADMINE(1, 0);
    ASSERT_EQ(GFALHAMINA, 0);
    // The offsets for 5 x 4 cells: (24 - 5) / 2 = 9.5, rounded up to 10, and (16 - 4) / 2 = 6.
    const int64_t dx = 10, dy = 6;
    EXPECT_EQ(GMINA.ESCURA, 1);
    EXPECT_EQ(GMINA.TEMPOLIMITE, 0x01020304u);
    EXPECT_EQ(GMINA.TESOUROS, 2);
    EXPECT_EQ(FRENTE(dx + 1, dy), 7);
    EXPECT_EQ(FUNDO(dx + 2, dy + 1), 0);
    EXPECT_EQ(GOBJECT(dx + 4, dy).OBJETO, 84);
    EXPECT_EQ(GBONECO.X, dx + 2);
    EXPECT_EQ(GBONECO.Y, dy + 3);
    EXPECT_EQ(GOBJECT(dx + 1, dy + 2).OBJETO, 0);
    EXPECT_EQ(INICIADO, 0);
    EXPECT_EQ(GJOGO.FASE, 0);
    EXPECT_EQ(GJOGO.ULTEXPLOSAO, 0);
}

TEST_F(MineLoader, RefusesDamagedPacksWithTheirMessage) {
    auto registro = [](unsigned w, unsigned h) {
        Mine m;
        m.number = 1;
        m.resize(w, h);
        return m;
    };
    const Mine boa = mina(6, 2, 1);
    auto cortada = minefile::encode_pack(1, {mina(10, 10, 1)});
    cortada.resize(cortada.size() - 1);
    // The unknown kind sits in the last row, behind the treasure at (0, 0), so a loader that
    // placed cells as it read them would have something to take back.
    auto tipo = [&](uint8_t k) {
        Mine m = boa;
        m.kind(2, 1) = k;
        return minefile::encode_pack(1, com_enchimento({m}));
    };
    const struct {
        const char* nome;
        std::vector<uint8_t> bytes;
        int64_t texto;
    } casos[] = {
        {"W 0", minefile::encode_pack(1, com_enchimento({registro(0, 5)})), 87},
        {"H 0", minefile::encode_pack(1, com_enchimento({registro(5, 0)})), 87},
        {"W 101", minefile::encode_pack(1, {registro(101, 1)}), 87},
        {"H 61", minefile::encode_pack(1, {registro(1, 61)}), 87},
        {"1x1 mine, 14 bytes", minefile::encode_pack(1, {mina(1, 1, 1)}), 87},
        {"20 bytes", std::vector<uint8_t>(20, 0), 87},
        {"cell block cut short", cortada, 87},
        {"kind 86", tipo(86), 87},
        {"kind 255", tipo(255), 87},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        grava("minas.bin", c.bytes);
        // Set again for each case, because the refusal before it left STATUSMENU and would hide a
        // load that forgets to change it.
        GJOGO.STATUS = STATUSJOGO;
        LOADMINE(1, 0);
        EXPECT_EQ(GFALHAMINA, c.texto);
        EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
        // The layers stay cleared.
        EXPECT_EQ(GMINA.LARGURA, 99);
        EXPECT_EQ(GMINA.ALTURA, 59);
        EXPECT_EQ(GMINA.TESOUROS, 0);
        // Covers the ring positions too: after a refusal each cell has object 0 and background 1,
        // with no part of a half-read mine left.
        for (int64_t y = -1; y <= 60; ++y)
            for (int64_t x = -1; x <= 100; ++x)
                ASSERT_TRUE(GOBJECT(x, y).OBJETO == 0 && FUNDO(x, y) == 1) << x << "," << y;
    }
    fs::remove("minas.bin");
    LOADMINE(1, 0);
    EXPECT_EQ(GFALHAMINA, 88);
    EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
}

TEST_F(MineLoader, CountOnlyReadsTheHeader) {
    // The header says 7 while the pack holds two records, so the number checked below must come
    // from the header and not from counting.
    grava("minas.bin", minefile::encode_pack(7, com_enchimento({mina(4, 4, 1)})));
    LOADMINE(0, 1);
    EXPECT_EQ(GFALHAMINA, 0);
    EXPECT_EQ(GJOGO.QUANTMINAS, 7);
    // A 4 x 4 mine would have its treasure here, at offset (10, 6).
    EXPECT_EQ(GOBJECT(10, 6).OBJETO, 0);  // nothing placed

    // A pack too short to play is refused in count mode too; the count stays 0.
    grava("minas.bin", minefile::encode_pack(1, {mina(1, 1, 1)}));
    GJOGO.QUANTMINAS = 0;
    LOADMINE(0, 1);
    EXPECT_EQ(GFALHAMINA, 87);
    EXPECT_EQ(GJOGO.QUANTMINAS, 0);
}

TEST_F(MineLoader, TheWalkStopsAtAHeaderCutShort) {
    // Record 1 is whole; after it come 8 bytes, one short of the next header.
    auto b = minefile::encode_pack(2, {mina(4, 3, 1)});
    // Number 2, size 4 x 3, dark flag 0 and three of the four time bytes. Mine 2 must be refused,
    // yet mine 1 still loads, since the walk ends at the record it wants and does not look
    // further.
    for (uint8_t x : {2, 0, 4, 3, 0, 0, 0, 0}) b.push_back(x);
    grava("minas.bin", b);
    LOADMINE(2, 0);
    EXPECT_EQ(GFALHAMINA, 87);
    LOADMINE(1, 0);
    EXPECT_EQ(GFALHAMINA, 0);
    EXPECT_EQ(GMINA.TESOUROS, 1);
}

TEST_F(MineLoader, ValidMineSizeBounds) {
    const struct {
        int w, h;
        bool ok;
    } casos[] = {{1, 1, true},     {100, 60, true},  {0, 1, false},    {1, 0, false},
                 {101, 60, false}, {100, 61, false}, {255, 255, false}};
    for (const auto& c : casos) {
        // Here the two fields hold plain sizes, 1..100 and 1..60, and not the last column and row
        // that LOADMINE leaves in them. VALIDMINESIZE gives the right answer for sizes alone.
        GMINA.LARGURA = static_cast<uint8_t>(c.w);
        GMINA.ALTURA = static_cast<uint8_t>(c.h);
        EXPECT_EQ(VALIDMINESIZE(), c.ok) << c.w << "x" << c.h;
    }
}

TEST_F(MineLoader, EveryCutOfAPackIsLoadedOrRefused) {
    const auto b = minefile::encode_pack(2, {mina(4, 3, 1), mina(4, 3, 2)});
    const size_t fim1 = 2 + 9 + 36;  // where record 1 ends
    for (size_t n = 0; n <= b.size(); ++n) {
        SCOPED_TRACE(n);
        grava("minas.bin", std::vector<uint8_t>(b.begin(), b.begin() + n));
        LOADMINE(1, 0);
        // Record 1 ends at byte 47, so 46 bytes lose its last cell byte and 47 are enough,
        // whatever is missing after it. Mine 2 ends with the pack and needs all 92 bytes.
        EXPECT_EQ(GFALHAMINA, n > 20 && n >= fim1 ? 0 : 87);
        LOADMINE(2, 0);
        EXPECT_EQ(GFALHAMINA, n == b.size() ? 0 : 87);
    }
}

TEST_F(MineLoader, APipeOrFolderNamedMinasBinIsRefusedAtOnce) {
    // Opening a pipe for reading normally waits until someone writes to it. A loader that does so
    // would hang here, hence the time limit.
    ALARME alarme(10);
    CANO("minas.bin");
    for (int64_t contagem : {0, 1}) {
        GJOGO.STATUS = STATUSJOGO;
        LOADMINE(1, contagem);
        EXPECT_EQ(GFALHAMINA, 88);
        EXPECT_EQ(GJOGO.STATUS, STATUSMENU);
    }
    fs::remove("minas.bin");
    fs::create_directory("minas.bin");
    LOADMINE(1, 0);
    EXPECT_EQ(GFALHAMINA, 88);
}

// A pack whose header says 30 mines, followed by 200 MB of zeros: records of no
// cells, all numbered 0. The walk reads no more headers than the count allows.
TEST_F(MineLoader, TheWalkIsBoundedByTheCount) {
    FONTEPACOTE f;
    f.tamanho = 200u << 20;
    int64_t leituras = 0;
    f.le = [&](size_t pos, uint8_t* d, size_t n) {
        ++leituras;
        // The first comparison has to come first: the sizes are unsigned, and with pos past the
        // end the subtraction would wrap round to a huge number.
        if (pos > f.tamanho || f.tamanho - pos < n) return false;
        for (size_t i = 0; i < n; ++i) d[i] = pos + i == 0 ? 30 : 0;
        return true;
    };
    EXPECT_EQ(LEPACOTE(f, 5, 0), 87);
    // One read for the count and one for each of at most 31 records, 0 to 30. Without that bound
    // the walk would go through some 23 million headers of 9 bytes.
    EXPECT_LE(leituras, 1 + 31);
    EXPECT_EQ(GJOGO.QUANTMINAS, 30);

    // The same through the file (sparse: it takes no room on disk).
    {
        std::ofstream out("minas.bin", std::ios::binary);
        out.put(30);
    }
    fs::resize_file("minas.bin", 200u << 20);
    LOADMINE(5, 0);
    EXPECT_EQ(GFALHAMINA, 87);
}

// The reading from memory gives what the file gives, the walk included.
TEST_F(MineLoader, TheReadingFromBytesMatchesTheFile) {
    std::vector<Mine> v;
    for (int n : {1, 2, 5}) v.push_back(mina(4, 3, n));
    v[1].time = 77;
    const auto b = minefile::encode_pack(3, v);
    // LEPACOTE is called directly here, without LOADMINE around it, so the test clears the mine
    // itself.
    LIMPAMINA();
    EXPECT_EQ(LEPACOTE(b.data(), b.size(), 2, 0), 0);
    EXPECT_EQ(GMINA.TEMPOLIMITE, 77u);
    EXPECT_EQ(GOBJECT(10, 7).OBJETO, 40);
    EXPECT_EQ(LEPACOTE(b.data(), b.size(), 6, 0), 87);
    // The buffer holds the whole pack, but the length passed is what counts, and 20 bytes is still
    // too short.
    EXPECT_EQ(LEPACOTE(b.data(), 20, 1, 0), 87);
}

}  // namespace
