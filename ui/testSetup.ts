import { configure } from '@testing-library/dom';

// Views load their dialogs and tools as separate chunks; on a busy machine the
// first import of one can take longer than the library's default second.
configure({ asyncUtilTimeout: 5000 });

// jsdom lays nothing out; the views' resizable splits and measured rows only
// need the observer to exist.
if (typeof window !== 'undefined') {
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  } as unknown as typeof ResizeObserver;
  // jsdom's Blob has no arrayBuffer(); every browser's has.
  Blob.prototype.arrayBuffer ??= function (this: Blob) {
    return new Promise<ArrayBuffer>((resolve, reject) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result as ArrayBuffer);
      reader.onerror = () => reject(reader.error);
      reader.readAsArrayBuffer(this);
    });
  };
}
