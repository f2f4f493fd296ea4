/*
 * Packs a mine and an optional text into a URL fragment and unpacks it again. codifica lays out
 * the header, map and attachment, compresses them, appends a CRC and spells the result in base64;
 * decodifica undoes those steps in reverse, testing each layer before it relies on the next.
 * Nothing is kept between calls, and a refusal is reported through the return value and a one-line
 * reason.
 */
#include "mines/link.h"

#include <sodium.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <vector>

#ifndef GRUTALHA_LINK_SITE
#define GRUTALHA_LINK_SITE "http://127.0.0.1:8086/"
#endif

namespace enlace {

namespace {

constexpr size_t MAXMAPA = 7 + 3 * 255 * 255;
constexpr size_t MAXTEXTO = 1 << 20;
// Counted in base64 characters, so at most 3145728 bytes come out of the decoding, three for every
// four characters.
constexpr size_t MAXPAYLOAD = 4 << 20;

}  // namespace

std::string site_padrao() { return GRUTALHA_LINK_SITE; }

bool parece_link(const std::string& s) { return s.find("#m=") != std::string::npos; }

std::string codifica(const Conteudo& c) {
    std::string bruto = "GRL";
    bruto += '\x01';
    const uint32_t n = static_cast<uint32_t>(c.mapa.size());
    // Low byte first: a map of 300 bytes gives 2C 01 00 00.
    for (int i = 0; i < 4; ++i) bruto += static_cast<char>((n >> (8 * i)) & 0xFF);
    bruto += c.mapa;
    bruto += static_cast<char>(c.anexo);
    if (c.anexo != NADA) bruto += c.texto;
    // Goes in as the room available and comes back from compress2 as the bytes written, hence the
    // later resize of z.
    uLongf tamanho = compressBound(bruto.size());
    std::vector<unsigned char> z(tamanho);
    if (compress2(z.data(), &tamanho, reinterpret_cast<const Bytef*>(bruto.data()), bruto.size(), 9) != Z_OK)
        return "";
    // The CRC-32 of the compressed bytes after them: the bits that end the
    // compressed stream are padding zlib never reads, and they must not go unseen.
    z.resize(tamanho);
    const uLong crc = crc32(0L, z.data(), static_cast<uInt>(z.size()));
    for (int i = 0; i < 4; ++i) z.push_back(static_cast<unsigned char>((crc >> (8 * i)) & 0xFF));
    tamanho = z.size();
    std::string b64(sodium_base64_ENCODED_LEN(tamanho, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(b64.data(), b64.size(), z.data(), tamanho, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    // The encoded length counts a closing NUL, which must not end up in the link: 4 bytes need 7
    // places and give 6 characters.
    b64.resize(b64.find('\0'));
    return b64;
}

std::string link(const std::string& site, const Conteudo& c) { return site + "#m=" + codifica(c); }

bool decodifica(const std::string& texto, Conteudo& c, std::string& erro) {
    c = Conteudo{};
    std::string p = texto;
    const auto m = p.find("#m=");
    if (m != std::string::npos) p = p.substr(m + 3);
    while (!p.empty() && (p.back() == '\n' || p.back() == '\r' || p.back() == ' ')) p.pop_back();
    // The comma expression stores the reason and then returns false; the refusals below use the
    // same form.
    if (p.empty()) return erro = "the link carries no mine", false;
    if (p.size() > MAXPAYLOAD) return erro = "the link is too long", false;
    std::vector<unsigned char> z(p.size());
    size_t n = 0;
    const char* fim = nullptr;
    // With an end pointer given, the decoder can stop at a foreign character and still report
    // success, so the end must also be compared with the end of the text.
    if (sodium_base642bin(z.data(), z.size(), p.data(), p.size(), nullptr, &n, &fim,
                          sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0 ||
        fim != p.data() + p.size())
        return erro = "the link is damaged (not a link's characters)", false;
    // One spelling only: the bits the last character leaves over are zero.
    {
        // Four bytes are 32 bits but take 6 characters, or 36 bits. Encoding again leaves the 4
        // spare bits at zero, so a text with one of them set compares unequal.
        std::string again(sodium_base64_ENCODED_LEN(n, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
        sodium_bin2base64(again.data(), again.size(), z.data(), n, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
        again.resize(again.find('\0'));
        if (again != p) return erro = "the link is damaged (not a link's characters)", false;
    }
    // Must come before the subtraction, because n is unsigned and would wrap to a huge length.
    if (n < 4) return erro = "the link is damaged (cut short)", false;
    n -= 4;
    const uLong crc = z[n] | z[n + 1] << 8 | z[n + 2] << 16 | static_cast<uLong>(z[n + 3]) << 24;
    if (crc32(0L, z.data(), static_cast<uInt>(n)) != crc)
        return erro = "the link is damaged (its check does not match)", false;
    // Room for the largest mine and text; never read past what zlib wrote.
    const size_t espaco = 8 + MAXMAPA + 1 + MAXTEXTO;
    std::unique_ptr<unsigned char[]> dados(new unsigned char[espaco]);
    unsigned char* bruto = dados.get();
    uLongf tamanho = espaco;
    uLong lido = n;
    // lido returns as the bytes consumed, so anything between the end of the stream and the CRC is
    // refused. Output larger than espaco makes uncompress2 fail.
    if (uncompress2(bruto, &tamanho, z.data(), &lido) != Z_OK || lido != n)
        return erro = "the link is damaged (its mine does not unpack)", false;
    if (tamanho < 9 || bruto[0] != 'G' || bruto[1] != 'R' || bruto[2] != 'L')
        return erro = "not a link of this game", false;
    if (bruto[3] != 1) return erro = "a link of a newer version of the game", false;
    const size_t nm = bruto[4] | bruto[5] << 8 | bruto[6] << 16 | static_cast<size_t>(bruto[7]) << 24;
    // Testing nm against MAXMAPA first keeps the sum small. The extra 1 is the attachment byte,
    // which is present even when nothing follows it.
    if (nm > MAXMAPA || 8 + nm + 1 > tamanho)
        return erro = "the link is damaged (its mine is cut short)", false;
    c.mapa.assign(reinterpret_cast<const char*>(bruto + 8), nm);
    const unsigned anexo = bruto[8 + nm];
    if (anexo > CORRIDA) return erro = "the link is damaged (unknown attachment)", false;
    c.anexo = static_cast<Anexo>(anexo);
    // The text has no length of its own and takes the rest: with a 300-byte map and 320 bytes
    // unpacked, the attachment byte is at 308 and 11 bytes of text follow.
    c.texto.assign(reinterpret_cast<const char*>(bruto + 9 + nm), tamanho - 9 - nm);
    if (c.anexo == NADA && !c.texto.empty()) return erro = "the link is damaged (stray bytes)", false;
    return true;
}

}  // namespace enlace
