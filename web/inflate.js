'use strict';
// The page's own inflater, for browsers without DecompressionStream (Safari
// before 16.4, Firefox before 113): DEFLATE as RFC 1951 gives it, the
// canonical Huffman decoding written after zlib's puff.c. `bron` is the raw
// stream, without zlib's two header bytes; the unpacked bytes are returned.
function inflate(bron) {
  let p = 0, buf = 0, aantal = 0, n = 0;
  let uit = new Uint8Array(bron.length * 4);
  const bits = (k) => {
    while (aantal < k) {
      if (p >= bron.length) throw new Error('inflate: input ends early');
      buf |= bron[p++] << aantal;
      aantal += 8;
    }
    const v = buf & ((1 << k) - 1);
    buf >>>= k;
    aantal -= k;
    return v;
  };
  const plek = (k) => {
    if (n + k <= uit.length) return;
    const groter = new Uint8Array(Math.max(2 * uit.length, n + k));
    groter.set(uit);
    uit = groter;
  };
  // A canonical Huffman code from its code lengths.
  const code = (lengtes) => {
    const tel = new Uint16Array(16);
    for (const l of lengtes) tel[l]++;
    tel[0] = 0;
    const plaats = new Uint16Array(16);
    for (let l = 1; l < 16; ++l) plaats[l] = plaats[l - 1] + tel[l - 1];
    const symbolen = new Uint16Array(lengtes.length);
    lengtes.forEach((l, s) => { if (l) symbolen[plaats[l]++] = s; });
    return { tel, symbolen };
  };
  const lees = (h) => {
    let c = 0, eerste = 0, index = 0;
    for (let l = 1; l < 16; ++l) {
      c |= bits(1);
      const t = h.tel[l];
      if (c - t < eerste) return h.symbolen[index + c - eerste];
      index += t;
      eerste = (eerste + t) << 1;
      c <<= 1;
    }
    throw new Error('inflate: unknown code');
  };
  const LENGTE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
                  131, 163, 195, 227, 258];
  const LENGTE_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  const AFSTAND = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
                   2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  const AFSTAND_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12,
                         13, 13];
  const VOLGORDE = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
  let laatste = 0;
  while (!laatste) {
    laatste = bits(1);
    const soort = bits(2);
    if (soort === 0) {
      buf = 0;
      aantal = 0;
      const len = bron[p] | (bron[p + 1] << 8);
      p += 4;
      if (p + len > bron.length) throw new Error('inflate: input ends early');
      plek(len);
      uit.set(bron.subarray(p, p + len), n);
      p += len;
      n += len;
      continue;
    }
    let letters, afstanden;
    if (soort === 1) {
      const l = new Array(288).fill(8, 0, 144).fill(9, 144, 256).fill(7, 256, 280).fill(8, 280, 288);
      letters = code(l);
      afstanden = code(new Array(30).fill(5));
    } else if (soort === 2) {
      const nl = bits(5) + 257, na = bits(5) + 1, nc = bits(4) + 4;
      const cl = new Array(19).fill(0);
      for (let i = 0; i < nc; ++i) cl[VOLGORDE[i]] = bits(3);
      const lengtecode = code(cl);
      const l = [];
      while (l.length < nl + na) {
        const s = lees(lengtecode);
        if (s < 16) l.push(s);
        else if (s === 16) { const v = l[l.length - 1]; for (let k = bits(2) + 3; k; --k) l.push(v); }
        else if (s === 17) { for (let k = bits(3) + 3; k; --k) l.push(0); }
        else { for (let k = bits(7) + 11; k; --k) l.push(0); }
      }
      letters = code(l.slice(0, nl));
      afstanden = code(l.slice(nl, nl + na));
    } else {
      throw new Error('inflate: unknown block type');
    }
    for (;;) {
      const s = lees(letters);
      if (s < 256) {
        plek(1);
        uit[n++] = s;
      } else if (s === 256) {
        break;
      } else {
        const len = LENGTE[s - 257] + bits(LENGTE_EXTRA[s - 257]);
        const a = lees(afstanden);
        const afstand = AFSTAND[a] + bits(AFSTAND_EXTRA[a]);
        if (afstand > n) throw new Error('inflate: distance too far back');
        plek(len);
        for (let k = 0; k < len; ++k, ++n) uit[n] = uit[n - afstand];
      }
    }
  }
  return uit.subarray(0, n);
}
