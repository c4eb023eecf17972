// The page's state in its address: the four boxes and the inputs of the table and of the planner
// in the fragment, kept as they change, so that a link gives the same setting. A fragment is only ever read as texts
// for the boxes; one that does not parse is ignored, with a note.
'use strict';
(function (Tolmira) {
  const kKeys = ['crystal', 'baud', 'brg', 'divider', 'frame', 'ppm', 'peer', 'table',
                 'rates', 'pframe', 'pppm', 'ppeer', 'from', 'to', 'planner'];
  const kLongest = 1000;  // characters of one value; the boxes read 31 bytes anyway

  // The fragment's values by key; null where it does not parse, {} where there is none.
  Tolmira.ReadAddress = function (hash) {
    const fragment = hash.startsWith('#') ? hash.slice(1) : hash;
    const values = {};
    if (fragment === '') return values;
    for (const pair of fragment.split('&')) {
      const equals = pair.indexOf('=');
      if (equals < 0) return null;
      const key = pair.slice(0, equals);
      if (!kKeys.includes(key) || Object.hasOwn(values, key)) return null;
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

  Tolmira.WriteAddress = function (values) {
    const pairs = kKeys.filter((key) => values[key] !== undefined)
      // A surrogate without its partner has no URI form; the address keeps U+FFFD for it.
      .map((key) => `${key}=${encodeURIComponent(values[key].toWellFormed())}`);
    history.replaceState(null, '', `#${pairs.join('&')}`);
  };
})(globalThis.Tolmira = globalThis.Tolmira || {});
