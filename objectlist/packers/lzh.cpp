#include "objectlist/packers/lzh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

namespace objectlist {

namespace {

constexpr int32_t N = 4096;       // ring buffer size
constexpr int32_t F = 60;         // look-ahead
constexpr int32_t THRESHOLD = 2;  // longest string coded as literals
constexpr int32_t NIL = N;        // empty tree link

constexpr int32_t N_CHAR = 256 - THRESHOLD + F;  // 314 symbols: bytes and match lengths
constexpr int32_t T = N_CHAR * 2 - 1;            // 627 tree nodes
constexpr int32_t R = T - 1;                     // root
constexpr uint32_t MAX_FREQ = 0x8000;

// Prefix codes for the upper 6 bits of a match position, left-aligned in a byte: canonical
// codes of 3 to 8 bits, and the inverse tables indexed by the next 8 bits of the stream.
struct PositionCodes {
  std::array<uint8_t, 64> p_len{};
  std::array<uint8_t, 64> p_code{};
  std::array<uint8_t, 256> d_code{};
  std::array<uint8_t, 256> d_len{};

  constexpr PositionCodes() {
    uint32_t code = 0;
    for (int32_t p = 0; p < 64; ++p) {
      const uint8_t len = p == 0 ? 3 : p < 4 ? 4 : p < 12 ? 5 : p < 24 ? 6 : p < 48 ? 7 : 8;
      p_len[p] = len;
      p_code[p] = static_cast<uint8_t>(code);
      for (uint32_t i = code; i < code + (1u << (8 - len)); ++i) {
        d_code[i] = static_cast<uint8_t>(p);
        d_len[i] = len;
      }
      code += 1u << (8 - len);
    }
  }
};
constexpr PositionCodes kPositionCodes;
static_assert(kPositionCodes.p_code[1] == 0x20 && kPositionCodes.p_code[4] == 0x50 &&
              kPositionCodes.p_code[63] == 0xFF);

// The first index in 1 .. F - 1 at which the look-ahead strings at a and b differ, F when they
// agree: eight bytes per step, as every step down a search tree compares up to 59 of them.
int32_t FirstDifference(const uint8_t* a, const uint8_t* b) {
  int32_t i = 1;
  for (; i + 8 <= F; i += 8) {
    uint64_t x;
    uint64_t y;
    std::memcpy(&x, a + i, sizeof x);
    std::memcpy(&y, b + i, sizeof y);
    if (x != y) {
      const uint64_t diff = x ^ y;
      const int32_t first = std::endian::native == std::endian::little ? std::countr_zero(diff)
                                                                       : std::countl_zero(diff);
      return i + first / 8;
    }
  }
  while (i < F && a[i] == b[i]) ++i;
  return i;
}

const char kNoMemory[] = "LZH : Cannot get memory for dictionary tables";

}  // namespace

struct TLZH::Tables {
  // Ring buffer plus F - 1 bytes mirroring its start, so a look-ahead never wraps.
  std::array<uint8_t, N + F - 1> text_buf;
  std::array<uint16_t, N + 1> lson;
  std::array<uint16_t, N + 1> dad;
  // Entries N + 1 .. N + 256 are the roots of the trees, one per first byte.
  std::array<uint16_t, N + 257> rson;
  // Entry T is a sentinel above every frequency.
  std::array<uint16_t, T + 1> freq;
  // Parent of each node, and at T + symbol the leaf node of each symbol.
  std::array<uint16_t, T + N_CHAR> prnt;
  // First child of an internal node (the second is at that index + 1), or T + symbol.
  std::array<uint16_t, T> son;
  // The unpacker's shortcut through the top of the code tree: for each value of the next
  // kTopBits bits, the node they lead to and how many of them it takes. It holds until a swap
  // exchanges the children of a node it passes through (marked in top_inner).
  std::array<uint16_t, 1 << kTopBits> top_node;
  std::array<uint8_t, 1 << kTopBits> top_bits;
  std::array<uint8_t, T> top_inner;
  // The input as the source delivered it, taken byte by byte from here.
  std::array<uint8_t, kInputBlock> input;
  // The unpacker's output: the last N bytes produced (before the first, the ring buffer's
  // initial content), then the block being decoded, then room for a match past the block's
  // end and for copies in 8-byte steps.
  std::array<uint8_t, N + kOutputBlock + 128> window;
};

// Frees the tables when an operation ends, also when a callback raises.
struct TLZH::TablesRelease {
  std::unique_ptr<Tables>& tables;
  ~TablesRelease() { tables.reset(); }
};

TLZH::TLZH() = default;
TLZH::~TLZH() = default;

void TLZH::StartTables(bool Zeroed) {
  try {
    t_ = std::make_unique_for_overwrite<Tables>();
  } catch (const std::bad_alloc&) {
    throw ElzhException(kNoMemory);
  }
  // The unpacker writes every entry it reads before reading it; zeroing the tables would only
  // touch the pages of the packer's trees, which cost more than a small file's whole unpacking.
  // The packer's string matching compares look-ahead bytes past a short input's end, which
  // must read as zero, and its code-tree update reads the unpacker's shortcut marks; every
  // other entry it reads it has written (the tree roots and parents in InitTree, the code tree
  // in StartHuff), so zeroing the whole tables would only fault in their pages for each file.
  if (Zeroed) {
    t_->text_buf.fill(0);
    t_->top_inner.fill(0);
  }
  bitbuf_ = 0;
  bitcount_ = 0;
  input_pos_ = 0;
  input_len_ = 0;
  putlen = 0;
  putbuf = 0;
  textsize = 0;
  match_position = 0;
  match_length = 0;
  bits_in_ = 0;
  zero_bits_ = 0;
  read_past_end_ = false;
  top_stale_ = true;
}

// ---- string matching ----

void TLZH::InitTree() {
  for (int32_t i = N + 1; i <= N + 256; ++i) t_->rson[i] = NIL;
  for (int32_t i = 0; i <= N; ++i) t_->dad[i] = NIL;
}

void TLZH::InsertNode(int32_t r) {
  Tables& t = *t_;
  const uint8_t* key = &t.text_buf[r];
  int32_t p = N + 1 + key[0];
  int32_t cmp = 1;
  t.rson[r] = t.lson[r] = NIL;
  match_length = 0;
  for (;;) {
    if (cmp >= 0) {
      if (t.rson[p] != NIL) {
        p = t.rson[p];
      } else {
        t.rson[p] = static_cast<uint16_t>(r);
        t.dad[r] = static_cast<uint16_t>(p);
        return;
      }
    } else {
      if (t.lson[p] != NIL) {
        p = t.lson[p];
      } else {
        t.lson[p] = static_cast<uint16_t>(r);
        t.dad[r] = static_cast<uint16_t>(p);
        return;
      }
    }
    const int32_t i = FirstDifference(key, &t.text_buf[p]);
    cmp = i < F ? key[i] - t.text_buf[p + i] : 0;
    if (i > THRESHOLD) {
      const int32_t position = ((r - p) & (N - 1)) - 1;
      if (i > match_length) {
        match_position = static_cast<int16_t>(position);
        match_length = static_cast<int16_t>(i);
        if (i >= F) break;
      } else if (i == match_length && position < match_position) {
        match_position = static_cast<int16_t>(position);
      }
    }
  }
  // r replaces p, whose 60 bytes it repeats.
  t.dad[r] = t.dad[p];
  t.lson[r] = t.lson[p];
  t.rson[r] = t.rson[p];
  t.dad[t.lson[p]] = static_cast<uint16_t>(r);
  t.dad[t.rson[p]] = static_cast<uint16_t>(r);
  if (t.rson[t.dad[p]] == p) {
    t.rson[t.dad[p]] = static_cast<uint16_t>(r);
  } else {
    t.lson[t.dad[p]] = static_cast<uint16_t>(r);
  }
  t.dad[p] = NIL;
}

void TLZH::DeleteNode(int32_t p) {
  Tables& t = *t_;
  if (t.dad[p] == NIL) return;
  int32_t q;
  if (t.rson[p] == NIL) {
    q = t.lson[p];
  } else if (t.lson[p] == NIL) {
    q = t.rson[p];
  } else {
    q = t.lson[p];
    if (t.rson[q] != NIL) {
      do {
        q = t.rson[q];
      } while (t.rson[q] != NIL);
      t.rson[t.dad[q]] = t.lson[q];
      t.dad[t.lson[q]] = t.dad[q];
      t.lson[q] = t.lson[p];
      t.dad[t.lson[p]] = static_cast<uint16_t>(q);
    }
    t.rson[q] = t.rson[p];
    t.dad[t.rson[p]] = static_cast<uint16_t>(q);
  }
  t.dad[q] = t.dad[p];
  if (t.rson[t.dad[p]] == p) {
    t.rson[t.dad[p]] = static_cast<uint16_t>(q);
  } else {
    t.lson[t.dad[p]] = static_cast<uint16_t>(q);
  }
  t.dad[p] = NIL;
}

// ---- adaptive Huffman code ----

void TLZH::StartHuff() {
  Tables& t = *t_;
  for (int32_t i = 0; i < N_CHAR; ++i) {
    t.freq[i] = 1;
    t.son[i] = static_cast<uint16_t>(i + T);
    t.prnt[i + T] = static_cast<uint16_t>(i);
  }
  for (int32_t i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
    t.freq[j] = static_cast<uint16_t>(t.freq[i] + t.freq[i + 1]);
    t.son[j] = static_cast<uint16_t>(i);
    t.prnt[i] = t.prnt[i + 1] = static_cast<uint16_t>(j);
  }
  t.freq[T] = 0xFFFF;
  t.prnt[R] = 0;
}

// Halves the frequencies and builds the tree anew once the root reaches MAX_FREQ.
void TLZH::Reconst() {
  Tables& t = *t_;
  top_stale_ = true;
  int32_t j = 0;
  for (int32_t i = 0; i < T; ++i) {
    if (t.son[i] >= T) {
      t.freq[j] = static_cast<uint16_t>((t.freq[i] + 1) / 2);
      t.son[j] = t.son[i];
      ++j;
    }
  }
  for (int32_t i = 0, j2 = N_CHAR; j2 < T; i += 2, ++j2) {
    const uint16_t f = static_cast<uint16_t>(t.freq[i] + t.freq[i + 1]);
    int32_t k = j2 - 1;
    while (f < t.freq[k]) --k;
    ++k;
    for (int32_t m = j2; m > k; --m) {
      t.freq[m] = t.freq[m - 1];
      t.son[m] = t.son[m - 1];
    }
    t.freq[k] = f;
    t.son[k] = static_cast<uint16_t>(i);
  }
  for (int32_t i = 0; i < T; ++i) {
    const int32_t k = t.son[i];
    t.prnt[k] = static_cast<uint16_t>(i);
    if (k < T) t.prnt[k + 1] = static_cast<uint16_t>(i);
  }
}

void TLZH::Update(int32_t c) {
  Tables& t = *t_;
  if (t.freq[R] == MAX_FREQ) Reconst();
  c = t.prnt[c + T];
  do {
    // Everything this step reads is loaded before it stores: the loads then need not wait for
    // the stores. A swap changes neither the parent of c nor that of l.
    const uint32_t k = static_cast<uint16_t>(t.freq[c] + 1);
    const uint32_t next = t.freq[c + 1];
    const int32_t parent = t.prnt[c];
    t.freq[c] = static_cast<uint16_t>(k);
    if (k <= next) {
      c = parent;
      continue;
    }
    // Keep the frequencies sorted: swap c with the last node of a lower frequency. The nodes
    // above c are sorted (the sentinel at T ends them), so it is found by bisection: a walk
    // would pass every node of the same frequency, and early on all leaves have frequency 1.
    {
      const auto above = std::lower_bound(t.freq.begin() + c + 2, t.freq.begin() + T + 1, k);
      const auto l = static_cast<int32_t>(above - t.freq.begin()) - 1;
      t.freq[c] = t.freq[l];
      t.freq[l] = static_cast<uint16_t>(k);

      if (t.top_inner[c] | t.top_inner[l]) top_stale_ = true;
      const int32_t i = t.son[c];
      t.prnt[i] = static_cast<uint16_t>(l);
      if (i < T) t.prnt[i + 1] = static_cast<uint16_t>(l);

      const int32_t j = t.son[l];
      t.son[l] = static_cast<uint16_t>(i);
      t.prnt[j] = static_cast<uint16_t>(c);
      if (j < T) t.prnt[j + 1] = static_cast<uint16_t>(c);
      t.son[c] = static_cast<uint16_t>(j);

      c = t.prnt[l];
    }
  } while (c != 0);
}

void TLZH::EncodeChar(uint32_t c) {
  Tables& t = *t_;
  // The path may be longer than any register; collect it leaf side first and emit it from
  // the root side in pieces of at most 16 bits.
  std::array<uint8_t, T> path;
  int32_t depth = 0;
  for (int32_t k = t.prnt[c + T]; k != R; k = t.prnt[k]) path[depth++] = k & 1;
  while (depth > 0) {
    const int32_t n = depth < 16 ? depth : 16;
    uint32_t code = 0;
    for (int32_t i = 0; i < n; ++i) code |= uint32_t{path[--depth]} << (15 - i);
    Putcode(n, code);
  }
  Update(static_cast<int32_t>(c));
}

void TLZH::EncodePosition(uint32_t c) {
  const uint32_t upper = c >> 6;
  Putcode(kPositionCodes.p_len[upper], uint32_t{kPositionCodes.p_code[upper]} << 8);
  Putcode(6, (c & 0x3F) << 10);
}

// Fills the shortcut from the tree as it stands.
void TLZH::BuildTopTable() {
  Tables& t = *t_;
  t.top_inner.fill(0);
  // Node is reached after Depth bits that read Prefix.
  auto fill = [&](auto& self, int32_t node, int32_t depth, uint32_t prefix) -> void {
    if (depth == kTopBits || t.son[node] >= T) {
      const uint32_t first = prefix << (kTopBits - depth);
      const uint32_t count = 1u << (kTopBits - depth);
      for (uint32_t i = first; i < first + count; ++i) {
        t.top_node[i] = static_cast<uint16_t>(node);
        t.top_bits[i] = static_cast<uint8_t>(depth);
      }
      return;
    }
    t.top_inner[node] = 1;
    self(self, t.son[node], depth + 1, prefix << 1);
    self(self, t.son[node] + 1, depth + 1, (prefix << 1) | 1);
  };
  fill(fill, R, 0, 0);
  top_stale_ = false;
}

// The tree changes after every symbol, so a code cannot be looked up whole: its first bits go
// through the shortcut while that holds, the rest are walked one bit per level. The walk keeps
// the bit buffer in locals, written back only around a refill.
int32_t TLZH::DecodeChar() {
  const Tables& t = *t_;
  if (top_stale_) BuildTopTable();
  if (bitcount_ < 32) FillBits();
  uint64_t bits = bitbuf_;
  int32_t count = bitcount_;
  const uint32_t top = static_cast<uint32_t>(bits >> (64 - kTopBits));
  const int32_t taken = t.top_bits[top];
  bits <<= taken;
  count -= taken;
  int32_t c = t.son[t.top_node[top]];
  while (c < T) {
    if (count == 0) {
      bitbuf_ = bits;
      bitcount_ = count;
      FillBits();
      bits = bitbuf_;
      count = bitcount_;
    }
    c = t.son[c + static_cast<int32_t>(bits >> 63)];
    bits <<= 1;
    --count;
  }
  bitbuf_ = bits;
  bitcount_ = count;
  c -= T;
  Update(c);
  return c;
}

// The upper 6 bits from the prefix code of 3 to 8 bits, found from the next 8 bits, then the
// lower 6 bits as they stand.
int32_t TLZH::DecodePosition() {
  if (bitcount_ < 16) FillBits();
  const uint32_t next = static_cast<uint32_t>(bitbuf_ >> 48);
  const uint32_t len = kPositionCodes.d_len[next >> 8];
  const int32_t position = (kPositionCodes.d_code[next >> 8] << 6) | ((next >> (10 - len)) & 0x3F);
  bitbuf_ <<= len + 6;
  bitcount_ -= static_cast<int32_t>(len + 6);
  return position;
}

// ---- bits ----

// A code of l (1..16) bits, left-aligned in 16 bits.
void TLZH::Putcode(int32_t l, uint32_t c) {
  putbuf = static_cast<uint16_t>(putbuf | (c >> putlen));
  putlen = static_cast<uint8_t>(putlen + l);
  if (putlen < 8) return;
  uint16_t done = 0;
  uint8_t byte = static_cast<uint8_t>(putbuf >> 8);
  (*put_bytes_)(&byte, 1, done);
  putlen = static_cast<uint8_t>(putlen - 8);
  if (putlen >= 8) {
    byte = static_cast<uint8_t>(putbuf);
    (*put_bytes_)(&byte, 1, done);
    putlen = static_cast<uint8_t>(putlen - 8);
    putbuf = static_cast<uint16_t>(c << (l - putlen));
  } else {
    putbuf = static_cast<uint16_t>(putbuf << 8);
  }
}

void TLZH::FlushBits() {
  if (putlen == 0) return;
  uint16_t done = 0;
  uint8_t byte = static_cast<uint8_t>(putbuf >> 8);
  (*put_bytes_)(&byte, 1, done);
}

bool TLZH::NextInputByte(uint8_t& Byte) {
  if (input_pos_ == input_len_) {
    uint16_t got = 0;
    (*get_bytes_)(t_->input.data(), static_cast<uint16_t>(kInputBlock), got);
    input_pos_ = 0;
    input_len_ = std::min<size_t>(got, kInputBlock);
    if (input_len_ == 0) return false;
  }
  Byte = t_->input[input_pos_++];
  return true;
}

// Tops the bit buffer up to more than 56 bits; past the end of the input with zero bits, which
// ReadPastEnd then tells from the real ones.
void TLZH::FillBits() {
  // With eight bytes of the block at hand, as many whole bytes as fit go in at once.
  if (zero_bits_ == 0 && input_len_ - input_pos_ >= 8) {
    const int32_t n = (64 - bitcount_) / 8;
    uint64_t next;
    std::memcpy(&next, t_->input.data() + input_pos_, sizeof next);
    if constexpr (std::endian::native == std::endian::little) next = __builtin_bswap64(next);
    if (n < 8) next &= ~(~uint64_t{0} >> (8 * n));
    bitbuf_ |= next >> bitcount_;
    bitcount_ += 8 * n;
    input_pos_ += static_cast<size_t>(n);
    bits_in_ += static_cast<uint64_t>(8 * n);
    return;
  }
  while (bitcount_ <= 56) {
    uint8_t byte = 0;
    // Once the source has ended it is not asked again.
    if (zero_bits_ == 0 && NextInputByte(byte)) {
      bits_in_ += 8;
    } else {
      zero_bits_ += 8;
    }
    bitbuf_ |= uint64_t{byte} << (56 - bitcount_);
    bitcount_ += 8;
  }
}

bool TLZH::RanPastEnd() const {
  return zero_bits_ != 0 && bits_in_ + zero_bits_ - static_cast<uint64_t>(bitcount_) > bits_in_;
}

// ---- the two operations ----

void TLZH::LZHPack(int32_t& Bytes_Written, const TReadProc& GetBytes, const TWriteProc& PutBytes) {
  StartTables(true);
  TablesRelease release{t_};
  get_bytes_ = &GetBytes;
  put_bytes_ = &PutBytes;
  Tables& t = *t_;
  auto read_byte = [&](uint8_t& c) { return NextInputByte(c); };

  StartHuff();
  InitTree();
  int32_t s = 0;
  int32_t r = N - F;
  std::memset(t.text_buf.data(), ' ', static_cast<size_t>(r));
  int32_t len = 0;
  for (uint8_t c; len < F && read_byte(c); ++len) t.text_buf[r + len] = c;
  textsize = len;
  for (int32_t i = 1; i <= F; ++i) InsertNode(r - i);
  InsertNode(r);

  while (len > 0) {
    if (match_length > len) match_length = static_cast<int16_t>(len);
    if (match_length <= THRESHOLD) {
      match_length = 1;
      EncodeChar(t.text_buf[r]);
    } else {
      EncodeChar(static_cast<uint32_t>(255 - THRESHOLD + match_length));
      EncodePosition(static_cast<uint32_t>(match_position));
    }
    const int32_t last_match_length = match_length;
    int32_t i = 0;
    for (uint8_t c; i < last_match_length && read_byte(c); ++i) {
      DeleteNode(s);
      t.text_buf[s] = c;
      if (s < F - 1) t.text_buf[s + N] = c;
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      InsertNode(r);
    }
    textsize += i;
    for (; i < last_match_length; ++i) {
      DeleteNode(s);
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      if (--len != 0) InsertNode(r);
    }
  }
  FlushBits();
  Bytes_Written = textsize;
}

void TLZH::LZHUnpack(int32_t TextSize, const TReadProc& GetBytes, const TWriteProc& PutBytes) {
  StartTables(false);
  TablesRelease release{t_};
  get_bytes_ = &GetBytes;
  put_bytes_ = &PutBytes;
  Tables& t = *t_;
  StartHuff();
  // Before the first byte lies the ring buffer's initial content, oldest first: F zero bytes,
  // then N - F blanks.
  uint8_t* const window = t.window.data();
  std::memset(window, 0, F);
  std::memset(window + F, ' ', N - F);
  size_t w = N;
  // The output goes to the sink a block at a time; what is decoded before a failure still
  // reaches it.
  auto flush = [&] {
    const size_t n = w - N;
    if (n == 0) return;
    w = N;  // a sink that raises is not handed the same bytes again
    uint16_t done = 0;
    PutBytes(window + N, static_cast<uint16_t>(n), done);
    // The last N bytes stay behind as the history of the next block.
    std::memmove(window, window + n, N);
  };
  try {
    for (int32_t count = 0; count < TextSize;) {
      const int32_t c = DecodeChar();
      if (c < 256) {
        if (RanPastEnd()) break;
        window[w++] = static_cast<uint8_t>(c);
        ++count;
      } else {
        const size_t distance = static_cast<size_t>(DecodePosition()) + 1;
        if (RanPastEnd()) break;
        const int32_t length = c - 255 + THRESHOLD;
        uint8_t* const to = window + w;
        const uint8_t* const from = to - distance;
        if (distance >= 8) {
          // In 8-byte steps, each reading only bytes that are final already; the last step
          // may write past the match into the window's slack.
          for (int32_t k = 0; k < length; k += 8) std::memcpy(to + k, from + k, 8);
        } else {
          // Byte by byte: a distance shorter than the length repeats the last bytes.
          for (int32_t k = 0; k < length; ++k) to[k] = from[k];
        }
        w += static_cast<size_t>(length);
        count += length;
      }
      if (w >= N + kOutputBlock) flush();
    }
  } catch (...) {
    flush();
    throw;
  }
  flush();
  read_past_end_ = RanPastEnd();
}

}  // namespace objectlist
