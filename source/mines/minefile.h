// Mine data outside the game: the byte layouts of the pack minas.bin and of a
// custom .map file, the readable mine source that the pack is built from, and the
// checks a mine builder wants. No window, no frame loop and no globals: the
// grutalha-mines tool and the tests use it as it is; the game's own loaders read
// the files straight into the layers (pack.cpp, custom.cpp).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace minefile {

constexpr unsigned MAXW = 100, MAXH = 60;
constexpr unsigned LASTKIND = 84;   // kinds 0..84 exist
constexpr unsigned STARTMARK = 85;  // the miner's start cell; the cell itself is empty
constexpr bool is_treasure(unsigned kind) { return kind >= 40 && kind <= 55; }

// One mine as stored: three bytes a cell (background, foreground, object kind),
// rows from the top, cells from the left.
struct Mine {
    int64_t number = -1;         // pack record number 0..65535; -1 when there is none (a .map)
    unsigned w = 0, h = 0;       // 0..255 each as a file can hold them; sound mines 1..100 x 1..60
    unsigned dark = 0;           // 0..255; 1 = dark
    uint32_t time = 0;           // limit in game-clock units, 0 = none
    std::vector<uint8_t> cells;  // 3 * w * h bytes

    void resize(unsigned width, unsigned height);  // background 1, foreground 0, kind 0
    uint8_t& fundo(unsigned x, unsigned y) { return cells[3 * (y * w + x)]; }
    uint8_t& frente(unsigned x, unsigned y) { return cells[3 * (y * w + x) + 1]; }
    uint8_t& kind(unsigned x, unsigned y) { return cells[3 * (y * w + x) + 2]; }
    uint8_t fundo(unsigned x, unsigned y) const { return cells[3 * (y * w + x)]; }
    uint8_t frente(unsigned x, unsigned y) const { return cells[3 * (y * w + x) + 1]; }
    uint8_t kind(unsigned x, unsigned y) const { return cells[3 * (y * w + x) + 2]; }
    bool operator==(const Mine&) const = default;
};

// ---------------------------------------------------------------- the pack
// uint16 count, then records: uint16 number, W, H, dark, uint32 time, cells.
struct Pack {
    unsigned count = 0;
    std::vector<Mine> records;          // every complete record, in file order
    std::vector<std::string> problems;  // damage found while reading: truncation, stray bytes
    size_t size = 0;                    // file length in bytes
};
Pack decode_pack(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> encode_pack(unsigned count, const std::vector<Mine>& records);
// Everything that keeps the game from playing the pack as meant: the reading
// damage, a file the game refuses as too short, record order and numbering against
// the count, and check_mine for every record. Lines start with "record N: " where
// they concern one record.
std::vector<std::string> check_pack(const Pack& pack);

// ---------------------------------------------------------------- .map files
// W, H, dark, uint32 time, cells. False with a line in problems when the file is
// too short for its header or its cell block; trailing bytes are reported too but
// the mine is still returned.
bool decode_map(const std::vector<uint8_t>& bytes, Mine& out, std::vector<std::string>& problems);
std::vector<uint8_t> encode_map(const Mine& mine);

// What keeps a mine from being sound: its size, unknown kinds, start markers
// (exactly one wanted) and treasure (at least one wanted).
std::vector<std::string> check_mine(const Mine& mine);

// ---------------------------------------------------------------- sources
// The readable text form; docs/mines.md describes it. Every byte value a file can
// hold survives write_source followed by parse_source.
std::string write_source(const Mine& mine, const std::string& comment = "");
// False with one "line N: ..." message per error.
bool parse_source(const std::string& text, Mine& out, std::vector<std::string>& errors);
// The two-character legend code of a kind 0..85, "" above.
std::string legend_code(unsigned kind);

// ---------------------------------------------------------------- files
// The largest file the tool reads: a pack of about 3,500 mines of the largest size.
constexpr size_t MAXFILE = 64u << 20;
// Reads a regular file whole, up to MAXFILE bytes; a pipe, a device, a folder or
// a larger file is refused at once, without being read (`reason` says which).
bool read_file(const std::string& path, std::vector<uint8_t>& out, std::string* reason = nullptr);
// Writes to a fresh temporary file in the same folder, then renames it over PATH;
// on any failure the old file is left as it was, the temporary file is removed
// and `reason` holds the system's reason.
bool write_file_replacing(const std::string& path, const std::vector<uint8_t>& bytes, std::string& reason);
bool write_file_replacing(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace minefile
