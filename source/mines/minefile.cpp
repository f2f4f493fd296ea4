/*
 * Converts mines between three forms: the pack of numbered records, the single .map, and a text
 * source that can be edited by hand. All of them meet in Mine, whose cells are one flat array with
 * three bytes per cell. The decoders refuse only what they cannot cut into records or cells, while
 * check_pack and check_mine judge the content afterwards and return their findings as sentences.
 * write_source and parse_source share one legend of object codes, so what one writes the other
 * reads. Files go through the platform's read and write calls.
 */
#include "mines/minefile.h"

#include <algorithm>
#include <string_view>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/arquivo.h"

namespace minefile {

namespace {

// The result is cut at 255 characters. Text that may grow longer, such as the list of start
// markers in check_mine, is joined on with + outside this call.
std::string fmt(const char* f, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, f, args...);
    return buf;
}

// Neither reader checks the length: the caller must already know that the two or four bytes from p
// on are there.
unsigned le16(const std::vector<uint8_t>& b, size_t p) { return b[p] | b[p + 1] << 8; }
uint32_t le32(const std::vector<uint8_t>& b, size_t p) {
    return b[p] | b[p + 1] << 8 | b[p + 2] << 16 | static_cast<uint32_t>(b[p + 3]) << 24;
}
void put16(std::vector<uint8_t>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8 & 0xFF);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(v >> (8 * i) & 0xFF);
}

// The 7 bytes that open a .map and that follow the number in a pack record. Width and height keep
// just their low 8 bits, so 256 would be stored as 0.
void put_head(std::vector<uint8_t>& b, const Mine& m) {
    b.push_back(m.w & 0xFF);
    b.push_back(m.h & 0xFF);
    b.push_back(m.dark & 0xFF);
    put32(b, m.time);
}

}  // namespace

// Discards the cells held before. The new ones are blank: background 1, foreground 0, object 0.
void Mine::resize(unsigned width, unsigned height) {
    w = width;
    h = height;
    // Cells run row by row, three bytes apiece: background, foreground, object. In a mine 10 wide,
    // cell (3, 2) starts at 3 * (2 * 10 + 3) = 69 and its object is byte 71.
    cells.assign(3 * static_cast<size_t>(w) * h, 0);
    for (size_t i = 0; i < cells.size(); i += 3) cells[i] = 1;
}

// ---------------------------------------------------------------- the pack

Pack decode_pack(const std::vector<uint8_t>& bytes) {
    Pack p;
    p.size = bytes.size();
    if (p.size < 2) {
        p.problems.push_back(fmt("too short to hold the count (%zu bytes)", p.size));
        return p;
    }
    // The count does not steer the loop below, which reads records until the bytes run out.
    // check_pack compares the two later.
    p.count = le16(bytes, 0);
    size_t pos = 2;
    // A record is 9 bytes of header and its cells. A 2 x 2 mine at offset 2 needs 12 cell bytes,
    // so the next record starts at 2 + 9 + 12 = 23. Records have no marker to search for, so the
    // first one that does not fit ends the reading, and those before it are kept.
    while (pos < p.size) {
        if (p.size - pos < 9) {
            p.problems.push_back(
                fmt("%zu stray bytes after the last record (offset %zu)", p.size - pos, pos));
            break;
        }
        Mine m;
        m.number = le16(bytes, pos);
        m.w = bytes[pos + 2];
        m.h = bytes[pos + 3];
        m.dark = bytes[pos + 4];
        m.time = le32(bytes, pos + 5);
        const size_t need = 3 * static_cast<size_t>(m.w) * m.h;
        // Cannot wrap below zero, since at least 9 bytes were found to remain.
        const size_t left = p.size - pos - 9;
        if (left < need) {
            p.problems.push_back(
                fmt("record %lld (offset %zu): cell block cut short: %ux%u needs "
                    "%zu bytes, only %zu left",
                    static_cast<long long>(m.number), pos, m.w, m.h, need, left));
            break;
        }
        m.cells.assign(bytes.begin() + pos + 9, bytes.begin() + pos + 9 + need);
        p.records.push_back(std::move(m));
        pos += 9 + need;
    }
    return p;
}

std::vector<uint8_t> encode_pack(unsigned count, const std::vector<Mine>& records) {
    std::vector<uint8_t> b;
    put16(b, count);
    for (const Mine& m : records) {
        // A negative number means a mine without one, as write_source also takes it, and is stored
        // as 0.
        put16(b, static_cast<unsigned>(m.number < 0 ? 0 : m.number));
        put_head(b, m);
        b.insert(b.end(), m.cells.begin(), m.cells.end());
    }
    return b;
}

std::vector<std::string> check_pack(const Pack& pack) {
    std::vector<std::string> out = pack.problems;
    if (pack.size <= 20)
        out.push_back(
            fmt("the file is %zu bytes long: the game refuses a pack of 20 bytes or less", pack.size));
    // Without two bytes there is no count to judge, and the messages below would be about a value
    // that was never read.
    if (pack.size < 2) return out;
    if (pack.records.empty()) out.push_back("no mine record");
    if (pack.count == 0) out.push_back("the count is 0: there is no mine to choose");

    int64_t highest = -1;
    for (size_t i = 0; i < pack.records.size(); ++i) {
        const int64_t n = pack.records[i].number;
        if (i > 0) {
            const int64_t before = pack.records[i - 1].number;
            if (n < before)
                out.push_back(fmt("record %lld follows record %lld: numbers must ascend",
                                  static_cast<long long>(n), static_cast<long long>(before)));
            else if (n == before)
                out.push_back(
                    fmt("two records numbered %lld: the second is never played", static_cast<long long>(n)));
        }
        // Taken over all records rather than from the last one, because the order may be wrong.
        highest = std::max(highest, n);
        if (n > static_cast<int64_t>(pack.count))
            out.push_back(fmt("record %lld lies above the count %u and is never played",
                              static_cast<long long>(n), pack.count));
    }
    // A count of 5 with 3 as the highest number lands here. The gaps below 5 are then not listed
    // one by one.
    if (pack.count > 0 && highest < static_cast<int64_t>(pack.count)) {
        out.push_back(
            fmt("the count is %u but no record is numbered %u or above: that mine cannot "
                "be loaded",
                pack.count, pack.count));
    } else {
        // Mines 1..count are found as "the first record numbered at least m".
        for (unsigned m = 1; m <= pack.count; ++m) {
            // With records 1 and 3 and a count of 3, mine 2 has no exact match and is reported as
            // playing record 3. With a count of 0 the loop does not run.
            bool exact = false;
            for (const Mine& r : pack.records) exact = exact || r.number == m;
            if (!exact)
                out.push_back(fmt("no record numbered %u: choosing mine %u plays the next one", m, m));
        }
    }
    for (const Mine& r : pack.records)
        for (const std::string& s : check_mine(r))
            out.push_back(fmt("record %lld: ", static_cast<long long>(r.number)) + s);
    return out;
}

// ---------------------------------------------------------------- .map files

bool decode_map(const std::vector<uint8_t>& bytes, Mine& out, std::vector<std::string>& problems) {
    if (bytes.size() < 7) {
        problems.push_back(fmt("too short: %zu bytes, a .map needs at least 7", bytes.size()));
        return false;
    }
    Mine m;
    m.w = bytes[0];
    m.h = bytes[1];
    m.dark = bytes[2];
    m.time = le32(bytes, 3);
    // A 2 x 2 map needs 12 bytes here, 19 in the whole file.
    const size_t need = 3 * static_cast<size_t>(m.w) * m.h;
    const size_t left = bytes.size() - 7;
    if (left < need) {
        problems.push_back(fmt("cell block cut short: %ux%u needs %zu bytes, only %zu follow the header", m.w,
                               m.h, need, left));
        return false;
    }
    // A remark, not a refusal: the mine is still handed over and the result is true. Callers
    // therefore cannot take a non-empty problems list for a failure.
    if (left > need) problems.push_back(fmt("%zu stray bytes after the cells", left - need));
    m.cells.assign(bytes.begin() + 7, bytes.begin() + 7 + need);
    // Reached only once the cells are known to be complete, so a refused file leaves the caller's
    // mine as it was.
    out = std::move(m);
    return true;
}

std::vector<uint8_t> encode_map(const Mine& mine) {
    std::vector<uint8_t> b;
    put_head(b, mine);
    b.insert(b.end(), mine.cells.begin(), mine.cells.end());
    return b;
}

// Returns an empty list when nothing is amiss. The findings do not stop one another, except that a
// cell block of the wrong length ends the check.
std::vector<std::string> check_mine(const Mine& m) {
    std::vector<std::string> out;
    if (m.w < 1 || m.w > MAXW || m.h < 1 || m.h > MAXH)
        out.push_back(fmt("size %ux%u out of range (1..100 columns, 1..60 rows)", m.w, m.h));
    if (m.dark > 1) out.push_back(fmt("dark flag %u: 0 (lit) or 1 (dark) expected", m.dark));
    size_t unknown = 0;
    std::string first_unknown;
    std::vector<std::string> marks;
    size_t treasures = 0;
    // Guards the loop: kind(x, y) is asked for every position that the width and height promise,
    // so the array must really be that long.
    if (m.cells.size() == 3 * static_cast<size_t>(m.w) * m.h) {
        for (unsigned y = 0; y < m.h; ++y)
            for (unsigned x = 0; x < m.w; ++x) {
                const unsigned k = m.kind(x, y);
                if (k > STARTMARK) {
                    // The first unknown kind is described with its place and the others are
                    // counted: three of them give the first one's text and "and 2 more cells".
                    if (unknown++ == 0) first_unknown = fmt("unknown object kind %u at (%u, %u)", k, x, y);
                } else if (k == STARTMARK) {
                    marks.push_back(fmt("(%u, %u)", x, y));
                } else if (is_treasure(k)) {
                    ++treasures;
                }
            }
    } else {
        out.push_back("cell block of the wrong length");
        return out;
    }
    if (unknown > 0)
        out.push_back(unknown == 1
                          ? first_unknown
                          : first_unknown + fmt(" and %zu more cells of unknown kinds", unknown - 1));
    if (marks.empty()) {
        out.push_back("no start marker (@@): the miner would start at (0, 0)");
    } else if (marks.size() > 1) {
        std::string at;
        for (const auto& s : marks) at += (at.empty() ? "" : ", ") + s;
        out.push_back(fmt("%zu start markers, at ", marks.size()) + at + ": the last one wins");
    }
    if (treasures == 0) out.push_back("no treasure: the mine can never be completed");
    return out;
}

// ---------------------------------------------------------------- sources

namespace {

// A run of consecutive kinds, both ends included, that share the first character of their code.
struct Faixa {
    char letra;
    unsigned primeiro, ultimo;
};
// One letter per family of kinds; the second character counts the variants.
constexpr Faixa FAIXAS[] = {{'d', 1, 14},  {'b', 15, 25}, {'#', 26, 37}, {'H', 38, 39},
                            {'$', 40, 55}, {'o', 56, 63}, {'l', 64, 66}, {'w', 67, 68},
                            {'m', 69, 70}, {'i', 71, 76}, {'c', 77, 80}, {'^', 82, 84}};
// Sixteen characters, as many as the widest family, '$' with kinds 40 to 55, can ask for. A wider
// family would index past them.
constexpr char VARIANTES[] = "123456789ABCDEFG";

// The legend turned round, built on first use by asking legend_code for each kind, so the two
// directions cannot drift apart. The transparent comparison lets object_token search with a view,
// without making a string.
const std::map<std::string, unsigned, std::less<>>& codigos() {
    static const std::map<std::string, unsigned, std::less<>> m = [] {
        std::map<std::string, unsigned, std::less<>> r;
        for (unsigned k = 0; k <= STARTMARK; ++k) r[legend_code(k)] = k;
        return r;
    }();
    return m;
}

bool decimal(std::string_view s, uint64_t max, uint64_t& out) {
    // Ten digits are enough for the largest 32-bit value, 4294967295, and cannot overflow the
    // 64-bit sum. A longer number is refused even if its extra digits are leading zeros.
    if (s.empty() || s.size() > 10) return false;
    uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > max) return false;
    out = v;
    return true;
}

int hexdigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool hexbyte(std::string_view s, uint8_t& out) {
    // Exactly two digits are wanted: "0A" gives 10, while "A" alone is refused.
    if (s.size() != 2 || hexdigit(s[0]) < 0 || hexdigit(s[1]) < 0) return false;
    out = static_cast<uint8_t>(hexdigit(s[0]) * 16 + hexdigit(s[1]));
    return true;
}

bool object_token(std::string_view t, uint8_t& out) {
    uint64_t v;
    // Numbers are tried first, so "12" is kind 12. No code of the legend starts with a digit, so
    // the two spellings cannot clash.
    if (decimal(t, 255, v)) {
        out = static_cast<uint8_t>(v);
        return true;
    }
    if (t.size() != 2) return false;
    char s[2] = {t[0], t[1]};
    // The variant may be typed in lower case: "da" becomes "dA", kind 10. The first character is
    // left alone, because there the case counts: 'H' is a family and 'h' is not.
    if (s[1] >= 'a' && s[1] <= 'z' && t != "..") s[1] = static_cast<char>(s[1] - 'a' + 'A');
    const auto it = codigos().find(std::string_view(s, 2));
    if (it == codigos().end()) return false;
    out = static_cast<uint8_t>(it->second);
    return true;
}

// The cells of a line; a ';' starts a comment that runs to the end of the line.
// Split on the blanks a stream skips (space, tab, the line ends, \v, \f), into
// views of the line (t is reused from line to line).
void tokens(const std::string& line, std::vector<std::string_view>& t) {
    // The views point into line and are valid until it changes, so parse_source must finish with
    // them before it reads the next one.
    t.clear();
    const size_t fim = std::min(line.find(';'), line.size());
    auto branco = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    for (size_t i = 0; i < fim;) {
        while (i < fim && branco(line[i])) ++i;
        const size_t inicio = i;
        while (i < fim && !branco(line[i])) ++i;
        // Blanks at the end of a line bring i to fim without a cell after them; this test keeps an
        // empty one from being added.
        if (i > inicio) t.emplace_back(line.data() + inicio, i - inicio);
    }
}

std::string hex2(unsigned v) { return fmt("%02X", v); }

// A layer that holds one value everywhere is written as that value alone.
void write_layer(std::ostringstream& o, const Mine& m, const char* name, int offset) {
    bool uniform = true;
    // offset is 0 for the background and 1 for the foreground. A mine without cells gets the blank
    // value of its layer, 1 or 0.
    const uint8_t first = m.cells.empty() ? (offset == 0 ? 1 : 0) : m.cells[offset];
    for (size_t i = offset; i < m.cells.size(); i += 3) uniform = uniform && m.cells[i] == first;
    if (uniform) {
        o << name << ' ' << hex2(first) << '\n';
        return;
    }
    o << name << '\n';
    for (unsigned y = 0; y < m.h; ++y) {
        for (unsigned x = 0; x < m.w; ++x) o << (x ? " " : "") << hex2(m.cells[3 * (y * m.w + x) + offset]);
        o << '\n';
    }
}

}  // namespace

std::string legend_code(unsigned kind) {
    if (kind == 0) return "..";
    if (kind == 81) return "[]";
    if (kind == STARTMARK) return "@@";
    // Kind 42 lies in the family 40..55, two past its start, which gives "$3"; kind 37 is eleven
    // past 26 and gives "#C". A kind outside the legend falls through to the empty string.
    for (const Faixa& f : FAIXAS)
        if (kind >= f.primeiro && kind <= f.ultimo) return std::string{f.letra, VARIANTES[kind - f.primeiro]};
    return "";
}

// The order of the lines matters to the reader: parse_source rejects a layer that comes before
// 'size'. The cells must fill w x h, as they are indexed without a check.
std::string write_source(const Mine& m, const std::string& comment) {
    std::ostringstream o;
    std::istringstream c(comment);
    for (std::string line; std::getline(c, line);) o << "; " << line << '\n';
    if (m.number >= 0) o << "mine " << m.number << '\n';
    o << "size " << m.w << ' ' << m.h << '\n';
    o << "dark " << m.dark << '\n';
    o << "time " << m.time << '\n';
    o << "objects\n";
    for (unsigned y = 0; y < m.h; ++y) {
        for (unsigned x = 0; x < m.w; ++x) {
            const unsigned k = m.cells[3 * (y * m.w + x) + 2];
            const std::string code = legend_code(k);
            // A kind without a code is written as its decimal number, which object_token reads
            // back, so unknown kinds survive the trip through text.
            o << (x ? " " : "") << (code.empty() ? std::to_string(k) : code);
        }
        o << '\n';
    }
    write_layer(o, m, "background", 0);
    write_layer(o, m, "foreground", 1);
    return o.str();
}

// Works line by line with a small state: either a keyword is expected, or grid names the layer
// whose rows are being read. An error does not stop it, so one pass gathers as many messages as it
// can. The mine is built aside and out is assigned only if none were added.
bool parse_source(const std::string& text, Mine& out, std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so success is judged by whether it has grown.
    const size_t errors_before = errors.size();
    Mine m;
    bool seen_size = false, seen_objects = false, seen_fundo = false, seen_frente = false;
    bool seen_mine = false, seen_dark = false, seen_time = false;
    int grid = -1;      // cell offset of the grid being read: 0, 1 or 2; -1 none
    unsigned row = 0;   // next row of that grid
    int grid_line = 0;  // line where the grid began
    auto erro = [&](int n, const std::string& s) { errors.push_back(fmt("line %d: ", n) + s); };

    std::istringstream in(text);
    std::string line;
    std::vector<std::string_view> t;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        tokens(line, t);
        if (t.empty()) continue;
        // Inside a grid each line with any cells is a row, even if it starts with a keyword. Blank
        // and comment lines were skipped above and do not count as rows.
        if (grid >= 0) {
            if (t.size() != m.w) {
                // The faulty row is still counted below, which keeps the rows after it in their
                // right places and avoids a string of false errors.
                erro(n, fmt("row %u has %zu cells, the mine is %u wide", row, t.size(), m.w));
            } else {
                for (unsigned x = 0; x < m.w; ++x) {
                    uint8_t v;
                    const bool ok = grid == 2 ? object_token(t[x], v) : hexbyte(t[x], v);
                    if (!ok) {
                        erro(n, fmt("column %u: '%s' is not ", x, std::string(t[x]).c_str()) +
                                    (grid == 2 ? "an object code of the legend or a number 0..255"
                                               : "a two-digit hexadecimal value"));
                        continue;
                    }
                    m.cells[3 * (row * m.w + x) + grid] = v;
                }
            }
            // The grid closes itself after the last row; there is no end line, and the next line
            // is read as a keyword again.
            if (++row == m.h) grid = -1;
            continue;
        }
        const std::string key(t[0]);
        auto once = [&](bool& seen) {
            if (seen) erro(n, "'" + key + "' given twice");
            seen = true;
        };
        // i is the position of the value within the line, with the keyword at 0. v is left alone
        // when the value is missing or refused.
        auto number = [&](size_t i, uint64_t max, uint64_t& v) {
            if (t.size() <= i || !decimal(t[i], max, v)) {
                erro(n,
                     fmt("'%s' wants a number 0..%llu", key.c_str(), static_cast<unsigned long long>(max)));
                return false;
            }
            return true;
        };
        uint64_t a = 0, b = 0;
        if (key == "mine") {
            once(seen_mine);
            if (number(1, 65535, a)) m.number = static_cast<int64_t>(a);
        } else if (key == "size") {
            if (seen_size) {
                // A second size is not carried out, because resize would wipe the layers read so
                // far.
                erro(n, "'size' given twice");
                continue;
            }
            // Accepts whatever fits the one-byte fields of the files. The narrower limits of 100
            // columns and 60 rows are left to check_mine.
            if (number(1, 255, a) && number(2, 255, b)) {
                seen_size = true;
                m.resize(static_cast<unsigned>(a), static_cast<unsigned>(b));
            }
        } else if (key == "dark") {
            once(seen_dark);
            if (number(1, 255, a)) m.dark = static_cast<unsigned>(a);
        } else if (key == "time") {
            once(seen_time);
            if (number(1, 0xFFFFFFFFull, a)) m.time = static_cast<uint32_t>(a);
        } else if (key == "objects" || key == "background" || key == "foreground") {
            const int offset = key == "objects" ? 2 : key == "background" ? 0 : 1;
            once(offset == 2 ? seen_objects : offset == 0 ? seen_fundo : seen_frente);
            if (!seen_size) {
                // Skipped because the width tells how many cells a row has, and without it no row
                // could be placed.
                erro(n, "'" + key + "' before 'size'");
                continue;
            }
            if (t.size() == 2 && offset != 2) {
                uint8_t v;
                if (!hexbyte(t[1], v)) {
                    erro(n, "'" + key + "' wants a two-digit hexadecimal value");
                    continue;
                }
                // The short form write_layer uses for a uniform layer: "background 01" sets every
                // third byte from offset and no rows follow.
                for (size_t i = offset; i < m.cells.size(); i += 3) m.cells[i] = v;
            } else if (t.size() != 1) {
                // A size with a zero in it leaves no cells, and then no grid is opened: with a
                // height of 0 the row counter could never reach its end.
                erro(n, "'" + key + "' takes " + (offset == 2 ? "no value" : "at most one value"));
            } else if (m.cells.size() > 0) {
                grid = offset;
                row = 0;
                grid_line = n;
            }
        } else {
            erro(n, "unknown line '" + key + "'");
        }
    }
    // Text that ends inside a grid is reported at the line where that grid began. With 3 rows read
    // of 10, the message says 3 of 10.
    if (grid >= 0) erro(grid_line, fmt("the grid stops after %u of %u rows", row, m.h));
    // Without a size the objects grid could not have been read either, so just the first cause is
    // named. The other two layers may be missing and then keep the values from resize.
    if (!seen_size)
        errors.push_back("no 'size' line");
    else if (!seen_objects)
        errors.push_back("no 'objects' grid");
    if (errors.size() != errors_before) return false;
    out = std::move(m);
    return true;
}

// ---------------------------------------------------------------- files

bool read_file(const std::string& path, std::vector<uint8_t>& out, std::string* reason) {
    // The file is read into a string of its own first, so a failure leaves out unchanged. MAXFILE
    // is the limit handed to the reader, and reason may be null.
    std::string bytes, motivo;
    if (!LEARQUIVOLIMITADO(path, bytes, MAXFILE, motivo)) {
        if (reason) *reason = motivo;
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

bool write_file_replacing(const std::string& path, const std::vector<uint8_t>& bytes, std::string& reason) {
    return GRAVAARQUIVO(path, std::string(bytes.begin(), bytes.end()), reason);
}

// For callers that need just success or failure; the reason is dropped.
bool write_file_replacing(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string reason;
    return write_file_replacing(path, bytes, reason);
}

}  // namespace minefile
