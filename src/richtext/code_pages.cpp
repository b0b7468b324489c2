// SPDX-License-Identifier: MIT
#include "richtext/code_pages.h"

#include <cerrno>
#include <optional>

#include "platform/codec.h"

namespace korset::richtext {
namespace {

// Turns the bytes of a code page into UTF-8, and maps charsets and symbol fonts to the pages their
// bytes are read in. Decode tries the symbol tables first, then the engine's own codec, then an
// iconv converter kept per page, and falls back to a default Codec when none opens. The kept
// converters carry state, so Decode resets one before use and flushes it at the end, and one
// decoder must not serve two threads at once.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

std::optional<Codec> OwnCodec(int code_page) {
  if (code_page == 1250 || code_page == 1251 || code_page == 1252)
    return Codec::ByName(std::to_string(code_page));
  return std::nullopt;
}

std::string IconvName(int code_page) {
  switch (code_page) {
    case 10000:
      return "MACINTOSH";
    case 950:
      return "BIG5";
    default:
      return "CP" + std::to_string(code_page);
  }
}

}  // namespace

int CodePageOfCharset(int charset, int ansi_code_page) {
  switch (charset) {
    case 0:
      return 1252;
    case 77:
      return 10000;
    case 128:
      return 932;
    case 129:
      return 949;
    case 134:
      return 936;
    case 136:
      return 950;
    case 161:
      return 1253;
    case 162:
      return 1254;
    case 163:
      return 1258;
    case 177:
      return 1255;
    case 178:
      return 1256;
    case 186:
      return 1257;
    case 204:
      return 1251;
    case 222:
      return 874;
    case 238:
      return 1250;
    case 254:
      return 437;
    default:
      return ansi_code_page;
  }
}

int CodePageOfSymbolFont(SymbolFont font) {
  switch (font) {
    case SymbolFont::kSymbol:
      return kSymbolCodePage;
    case SymbolFont::kWingdings:
      return kWingdingsCodePage;
    case SymbolFont::kNone:
      break;
  }
  return 0;
}

bool IsDoubleByteCodePage(int code_page) {
  return code_page == 932 || code_page == 936 || code_page == 949 || code_page == 950;
}

CodePageDecoder::~CodePageDecoder() {
  for (auto& [page, cd] : converters_)
    if (cd != kNoConverter) iconv_close(cd);
}

iconv_t CodePageDecoder::Converter(int code_page) {
  auto it = converters_.find(code_page);
  if (it != converters_.end()) return it->second;
  iconv_t cd = iconv_open("UTF-8", IconvName(code_page).c_str());
  // A failed open is kept as well, so iconv is asked only once for a page it lacks.
  converters_.emplace(code_page, cd);
  return cd;
}

void CodePageDecoder::Decode(int code_page, std::string_view bytes, std::string& out) {
  if (const SymbolFont font = SymbolFontOfCodePage(code_page); font != SymbolFont::kNone) {
    for (char c : bytes) {
      // Where char is signed, a byte such as 0xB7 would reach the table as a negative number
      // without this cast.
      const auto b = static_cast<unsigned char>(c);
      if (char32_t symbol = SymbolFontCharacter(font, b))
        AppendUtf8(out, symbol);
      else
        out += Codec().ToUtf8(std::string_view(&c, 1));
    }
    return;
  }
  if (std::optional<Codec> own = OwnCodec(code_page)) {
    out += own->ToUtf8(bytes);
    return;
  }
  iconv_t cd = Converter(code_page);
  if (cd == kNoConverter) {
    out += Codec().ToUtf8(bytes);
    return;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  char buffer[1024];
  // Some converters (1255, 1258) hold a character back until they see that
  // no combining mark follows; flushing hands it over.
  auto flush = [&] {
    char* o = buffer;
    std::size_t o_left = sizeof buffer;
    iconv(cd, nullptr, nullptr, &o, &o_left);
    out.append(buffer, static_cast<std::size_t>(o - buffer));
  };
  while (in_left > 0) {
    char* o = buffer;
    std::size_t o_left = sizeof buffer;
    std::size_t r = iconv(cd, &in, &in_left, &o, &o_left);
    out.append(buffer, static_cast<std::size_t>(o - buffer));
    // E2BIG only means that the buffer is full: in and in_left have already moved past what was
    // converted, so the next turn takes up the rest.
    if (r != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ, or EINVAL for a lead byte without its trail at the end.
    flush();
    // The flush above comes first so that a character held back lands before the replacement mark.
    // Only one byte is skipped, so that reading resumes at the very next one.
    out += "\xEF\xBF\xBD";
    ++in;
    --in_left;
  }
  flush();
}

}  // namespace korset::richtext
