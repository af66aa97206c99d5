// The view's radians, sines and cosines in the core compiled to WebAssembly
// against values worked out here in exact integer arithmetic: every whole
// degree a view can take (the horizontal angle and its reduced working
// angle within 0..359, the vertical one within 1..89).
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { LoadCore } from './pictures.mjs';

const kBits = 320n;  // fraction bits of the fixed-point sums
const kOne = 1n << kBits;

const core = await LoadCore();
const radians = core.module.cwrap('web_view_radians', 'number', ['number']);
const viewSin = core.module.cwrap('web_view_sin', 'number', ['number']);
const viewCos = core.module.cwrap('web_view_cos', 'number', ['number']);

function BitLength(m) { return m.toString(2).length; }

// m * 2^e (m > 0) rounded to `bits` significant bits, ties to even.
function Round({ m, e }, bits) {
  const shift = BitLength(m) - bits;
  if (shift <= 0) return { m, e };
  let q = m >> BigInt(shift);
  const rest = m - (q << BigInt(shift)), half = 1n << BigInt(shift - 1);
  if (rest > half || (rest === half && (q & 1n))) ++q;
  return BitLength(q) > bits ? { m: q >> 1n, e: e + shift + 1 } : { m: q, e: e + shift };
}
const Times = (a, b) => ({ m: a.m * b.m, e: a.e + b.e });
const ToNumber = ({ m, e }) => Number(m) * 2 ** e;  // m of at most 53 bits: exact

// pi in fixed point by Machin's formula, 16 bits more than the sums carry.
function Pi() {
  const bits = kBits + 16n, one = 1n << bits;
  const ArcTanOfInverse = (x) => {
    let sum = 0n, power = one / x, n = 1n, sign = 1n;
    for (; power !== 0n; power /= x * x, n += 2n, sign = -sign) sum += sign * (power / n);
    return sum;
  };
  return { m: 4n * (4n * ArcTanOfInverse(5n) - ArcTanOfInverse(239n)), e: -Number(bits) };
}

// The rule the view's radians follow: (pi * angle) * (1/180), pi and 1/180
// held with a 64-bit mantissa, each product rounded to 64 bits, the result
// to a double.
const kPi64 = Round(Pi(), 64);
const kOneOver180 = Round({ m: (kOne << 16n) / 180n, e: -Number(kBits + 16n) }, 64);
function RadiansOf(degrees) {
  if (degrees === 0) return 0;
  const product = Round(Times(kPi64, { m: BigInt(degrees), e: 0 }), 64);
  return ToNumber(Round(Round(Times(product, kOneOver180), 64), 53));
}

// The double x exactly as m * 2^e.
function Exactly(x) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, x);
  const bits = view.getBigUint64(0);
  const exponent = Number((bits >> 52n) & 0x7ffn), fraction = bits & ((1n << 52n) - 1n);
  return exponent === 0 ? { m: fraction, e: -1074 } : { m: fraction | (1n << 52n), e: exponent - 1075 };
}

// sin x or cos x (0 <= x < 8) by their series in fixed point, rounded once
// to the nearest double; the sums' own error, a few hundred units of the
// last fixed bit, must not straddle a tie.
function Rounded(x, cosine) {
  const { m, e } = Exactly(x);
  const X = m << (kBits + BigInt(e));
  let term = cosine ? kOne : X, sum = term;
  for (let n = cosine ? 1n : 2n; term !== 0n; n += 2n) {
    term = -(((term * X) >> kBits) * X >> kBits) / (n * (n + 1n));
    sum += term;
  }
  if (sum === 0n) return 0;
  const sign = sum < 0n ? -1 : 1, size = sum < 0n ? -sum : sum;
  const at = (s) => sign * ToNumber(Round({ m: s, e: -Number(kBits) }, 53));
  const slack = 1000n;
  assert.equal(at(size - slack), at(size + slack), `the series cannot decide at ${x}`);
  return at(size);
}

// A unit in the last place further from zero.
function Outward(value) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, value);
  view.setBigUint64(0, view.getBigUint64(0) + 1n);
  return view.getFloat64(0);
}

test('the radians of every whole degree follow the desktop rule', () => {
  for (let degrees = 0; degrees < 360; ++degrees) assert.equal(radians(degrees), RadiansOf(degrees), `${degrees}`);
});

test('the sine and cosine of every whole degree are rounded once, as the desktop has them', () => {
  // The desktop's C library rounds two sines the other way; the view keeps those.
  const kKeptSines = new Set([297, 351]);
  for (let degrees = 0; degrees < 360; ++degrees) {
    const x = RadiansOf(degrees);
    const sine = Rounded(x, false);
    assert.equal(viewSin(x), kKeptSines.has(degrees) ? Outward(sine) : sine, `sin ${degrees}`);
    assert.equal(viewCos(x), Rounded(x, true), `cos ${degrees}`);
  }
});

test('the oracle itself gives known values', () => {
  assert.equal(Rounded(0.5, false), 0.479425538604203);
  assert.equal(Rounded(1, true), 0.5403023058681398);
  assert.equal(RadiansOf(180), Math.PI);
  assert.equal(RadiansOf(30), 0.5235987755982989);  // a unit above the nearest double to pi/6
  assert.equal(Rounded(RadiansOf(30), false), 0.5);
});
