// The few WASI functions the core's module imports, for a page: it has no files, clock or
// environment to speak of, and writes nothing but what the C library may print on a fault.
'use strict';
(function (Tolmira) {
  const kNoSuchCall = 52;  // ENOSYS
  const kBadFile = 8;      // EBADF

  Tolmira.wasiImports = function (moduleImports, memory) {
    const imports = {
      fd_write(fd, iovs, count, writtenOut) {
        const view = new DataView(memory().buffer);
        let written = 0;
        let text = '';
        for (let i = 0; i < count; i++) {
          const base = view.getUint32(iovs + 8 * i, true);
          const length = view.getUint32(iovs + 8 * i + 4, true);
          text += new TextDecoder().decode(new Uint8Array(memory().buffer, base, length));
          written += length;
        }
        if (fd === 1 || fd === 2) console.warn(text);
        view.setUint32(writtenOut, written, true);
        return 0;
      },
      environ_sizes_get(countOut, sizeOut) {
        const view = new DataView(memory().buffer);
        view.setUint32(countOut, 0, true);
        view.setUint32(sizeOut, 0, true);
        return 0;
      },
      environ_get() { return 0; },
      fd_close() { return kBadFile; },
      fd_seek() { return kBadFile; },
      fd_fdstat_get() { return kBadFile; },
      proc_exit(status) { throw new Error('the core stopped with status ' + status); },
    };
    // Anything else the module might name is answered as a system without it would.
    for (const entry of moduleImports) {
      if (entry.module === 'wasi_snapshot_preview1' && !(entry.name in imports)) {
        imports[entry.name] = () => kNoSuchCall;
      }
    }
    return { wasi_snapshot_preview1: imports };
  };
})(globalThis.Tolmira = globalThis.Tolmira || {});
