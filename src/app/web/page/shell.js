// The page around the game: starts it, reports the browser's back, visibility and page hide to
// it, exports the save file (imports are import.js's) and registers the service worker for
// offline play.
'use strict';

const menu = document.getElementById('menu');
// Whether the game runs and takes the page's reports.
const page = {running: false};

// Read by the game's module (sawdust.js) when it loads.
var Module = {
  canvas: document.getElementById('canvas'),
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  // Measured by the browser test: page start to the first frame on screen.
  sawdustTimes: {},
  sawdustStarted() {
    page.running = true;
    if (!notice.passing) notice.box.hidden = true;  // "Loading…", not a warning of the load
  },
  sawdustFirstFrame() {
    Module.sawdustTimes.firstFrame = performance.now();
  },
  sawdustWindowShown(shown) {
    if (shown) notice.dismiss();
  },
  // A link of the game (credits, privacy policy) in a new tab, cut off from this page. A
  // blocked popup answers 0 and the game says where to go instead.
  sawdustOpenAddress(address) {
    const tab = window.open(address, '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
  },
  sawdustExited() {
    page.running = false;
    Module.sawdustFlush(() => {
      // Inside the phone app the game closes as a native one does; a page says how to go on.
      if (window.sawdustApp) window.sawdustApp.quit();
      else notice.show('Saved. Reload the page to play again.');
    });
  },
  sawdustFailed(message) {
    page.running = false;
    notice.show('The game cannot start.', {detail: message});
  },
  // A save was written: the first one asks the browser to keep the saves (see below).
  sawdustSaved() {
    askForPersistence();
  },
  // Two tabs would each overwrite the other's saves, so one plays at a time: another tab says the
  // game is open elsewhere, loads and saves nothing, and starts once that one has closed. The lock
  // is the browser's, dropped with the page however it goes.
  sawdustOneTab(start) {
    if (!navigator.locks) {
      start();
      return;
    }
    const holdWhileOpen = () => new Promise(() => {});
    navigator.locks.request('sawdust-game', {ifAvailable: true}, (lock) => {
      if (lock) {
        start();
        return holdWhileOpen();
      }
      Module.sawdustTimes.openElsewhere = true;
      notice.show('Sawdust & Sparks is open in another tab or window, which keeps the saves. ' +
                  'It starts here once that one is closed.');
      navigator.locks.request('sawdust-game', () => {
        notice.show('Loading…');
        start();
        return holdWhileOpen();
      });
      return undefined;
    });
  },
  sawdustStorageFailed(error) {
    console.warn('saves:', error);
    notice.show('This browser does not keep saves here (private mode?): progress will be lost ' +
                'when the page closes.', {detail: String(error), seconds: 8});
  },
};
notice.show('Loading…');
window.addEventListener('error', (event) => notice.show('The game stopped.',
                                                        {detail: event.message}));

// The browser's back gesture or button is the game's back key: one history entry of our own is
// always there to take it.
history.replaceState({sawdust: 'base'}, '');
history.pushState({sawdust: 'game'}, '');
window.addEventListener('popstate', () => {
  history.pushState({sawdust: 'game'}, '');
  if (!notice.box.hidden && notice.passing) {
    notice.dismiss();
  } else if (!importFlow.question.hidden) {
    importFlow.keep();
  } else if (!menu.hidden) {
    menu.hidden = true;
  } else if (page.running) {
    Module._sawdust_back();
  }
});

document.addEventListener('visibilitychange', () => {
  if (page.running) Module._sawdust_pause(document.hidden ? 1 : 0);
});
// Leaving the page quits the game, which saves; a page brought back from the browser's cache
// starts again from that save.
window.addEventListener('pagehide', () => {
  if (!page.running) return;
  page.running = false;
  Module.sawdustLastSave(() => Module._sawdust_quit());
});
window.addEventListener('pageshow', (event) => {
  if (event.persisted) location.reload();
});

// Saves in best-effort storage may be cleared by the browser when space runs low; persistent
// storage keeps them until the player clears them. Asked at the first save, when the player has
// something to keep, and shown in the menu.
let persistenceAsked = false;
const storageState = document.getElementById('storage-state');
function showStorageState(persistent) {
  storageState.textContent = persistent
    ? 'Saves are kept on this device until you clear the site\'s data.'
    : 'The browser may clear saves when space runs low: export the save to keep a copy.';
}
function askForPersistence() {
  if (persistenceAsked || !navigator.storage?.persist) return;
  persistenceAsked = true;
  navigator.storage.persisted()
    .then((persistent) => persistent || navigator.storage.persist())
    .then(showStorageState)
    .catch((error) => console.warn('storage:', error));
}

// The save file out (a download) and in (a file picker).
document.getElementById('menu-button').addEventListener('click', () => {
  menu.hidden = false;
  if (navigator.storage?.persisted) {
    navigator.storage.persisted().then(showStorageState, () => showStorageState(false));
  } else {
    showStorageState(false);
  }
});
document.getElementById('close').addEventListener('click', () => { menu.hidden = true; });
document.getElementById('export').addEventListener('click', () => {
  menu.hidden = true;
  if (!page.running) return;
  const error = Module.ccall('sawdust_export', 'string', [], []);
  if (error) {
    notice.show('Nothing was exported: the save could not be read.',
                {detail: error, seconds: 6});
    return;
  }
  const bytes = Module.FS.readFile('/tmp/export.ss');
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
  // Named after the campaign shown, so an import puts it back into the same campaign.
  link.download = Module.ccall('sawdust_campaign', 'string', [], []) + '.ss';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});
const picker = document.getElementById('import-file');
document.getElementById('import').addEventListener('click', () => {
  menu.hidden = true;
  picker.value = '';
  picker.click();
});
picker.addEventListener('change', () => {
  if (picker.files[0] && page.running) importFlow.pick(picker.files[0]);
});

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('offline:', error));
  });
}
