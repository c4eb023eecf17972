// The page's state in its address: the four boxes, the link budget the windows share, the other
// inputs of each window of the list and which window is open, in the fragment, kept as they
// change, so that a link gives the same setting. The names are the calculator's boxes', each
// input's own (data-key, from the core's views) and each window's key. A fragment is only ever
// read as texts for the boxes; one that does not parse is ignored, with a note.
'use strict';
(function (Tolmira) {
  const kBoxes = ['crystal', 'baud', 'brg', 'divider'];
  const kLongest = 1000;  // characters of one value; the boxes read 31 bytes anyway

  // Every name an address may hold, in the order it is written.
  function Keys(windowKeys) {
    const inputs = [...new Set([...document.querySelectorAll('section.window [data-key]')].map((i) => i.dataset.key))];
    return [...kBoxes, ...inputs, ...windowKeys];
  }

  // The fragment's values by key; null where it does not parse, {} where there is none.
  Tolmira.ReadAddress = function (hash, windowKeys) {
    const keys = Keys(windowKeys);
    const fragment = hash.startsWith('#') ? hash.slice(1) : hash;
    const values = {};
    if (fragment === '') return values;
    for (const pair of fragment.split('&')) {
      const equals = pair.indexOf('=');
      if (equals < 0) return null;
      const key = pair.slice(0, equals);
      if (!keys.includes(key) || Object.hasOwn(values, key)) return null;
      let value;
      try {
        value = decodeURIComponent(pair.slice(equals + 1));
      } catch {
        return null;
      }
      if (value.length > kLongest) return null;
      values[key] = value;
    }
    return values;
  };

  Tolmira.WriteAddress = function (values, windowKeys) {
    const pairs = Keys(windowKeys).filter((key) => values[key] !== undefined)
      // A surrogate without its partner has no URI form; the address keeps U+FFFD for it.
      .map((key) => `${key}=${encodeURIComponent(values[key].toWellFormed())}`);
    history.replaceState(null, '', `#${pairs.join('&')}`);
  };
})(globalThis.Tolmira = globalThis.Tolmira || {});
