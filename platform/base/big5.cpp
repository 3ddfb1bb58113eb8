/*
 * Converts between QString and code page 950 bytes through iconv, with UTF-8 as the form in
 * between. Each public function takes its thread's descriptor for the direction it needs and sizes
 * the output for the worst case, so no conversion has to stop for room. encode replaces what it
 * cannot map and carries on; decode gives up the whole text at the first bad byte, and invalidAt
 * repeats that conversion only to learn where it stopped.
 */
#include "platform/base/big5.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace qn::big5 {
namespace {

// A conversion descriptor, kept per thread and reset before each use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: code page 950 is not available");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t get() const {
    // Null buffers put the descriptor back in its initial state, so a conversion that failed
    // midway leaves nothing behind for the next one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    return cd_;
  }

 private:
  iconv_t cd_;
};

const Converter& toBig5() {
  thread_local const Converter c("CP950", "UTF-8");
  return c;
}
const Converter& fromBig5() {
  thread_local const Converter c("UTF-8", "CP950");
  return c;
}

// Bytes of the UTF-8 sequence that starts with `lead`.
int utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return 4;
}
}  // namespace

QByteArray encode(const QString& text, int* unmapped) {
  if (unmapped) *unmapped = 0;
  QByteArray in = text.toUtf8();
  QByteArray out;
  if (in.isEmpty()) return out;
  const iconv_t cd = toBig5().get();
  out.resize(in.size() * 2 + 8);
  char* src = in.data();
  size_t srcLeft = static_cast<size_t>(in.size());
  char* dst = out.data();
  size_t dstLeft = static_cast<size_t>(out.size());
  while (srcLeft > 0) {
    // iconv moves src and dst past all it converted before failing, so the loop resumes at the
    // offending character: "A😀B" writes A, skips four bytes for one "?", then writes B.
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1)) break;
    if (errno == EILSEQ) {
      // A character Big5 lacks: "?" in its place, then on after it.
      const size_t skip = std::min<size_t>(utf8Length(static_cast<unsigned char>(*src)), srcLeft);
      src += skip;
      srcLeft -= skip;
      if (dstLeft == 0) break;  // cannot happen: the output has room for two bytes a byte
      *dst++ = '?';
      --dstLeft;
      if (unmapped) ++*unmapped;
    } else {
      break;  // EINVAL (cut sequence) cannot come from toUtf8; E2BIG cannot with this room
    }
  }
  out.resize(static_cast<int>(dst - out.data()));
  return out;
}

std::optional<QString> decode(const QByteArray& bytes) {
  if (bytes.isEmpty()) return QString();
  const iconv_t cd = fromBig5().get();
  QByteArray in = bytes;
  QByteArray out;
  out.resize(bytes.size() * 3 + 8);
  char* src = in.data();
  size_t srcLeft = static_cast<size_t>(in.size());
  char* dst = out.data();
  size_t dstLeft = static_cast<size_t>(out.size());
  // A lone lead byte at the end fails here just as an undefined pair does, and the part already
  // converted is dropped.
  if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || srcLeft != 0) return std::nullopt;
  out.resize(static_cast<int>(dst - out.data()));
  return QString::fromUtf8(out);
}

qsizetype invalidAt(const QByteArray& bytes) {
  if (bytes.isEmpty()) return -1;
  const iconv_t cd = fromBig5().get();
  QByteArray in = bytes;
  QByteArray out(bytes.size() * 3 + 8, Qt::Uninitialized);
  char* src = in.data();
  size_t srcLeft = static_cast<size_t>(in.size());
  char* dst = out.data();
  size_t dstLeft = static_cast<size_t>(out.size());
  if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && srcLeft == 0) return -1;
  // src rests on the first byte iconv could not consume: for the bytes 41 A4 it has passed the A,
  // giving 1.
  return static_cast<qsizetype>(src - in.data());
}

}  // namespace qn::big5
