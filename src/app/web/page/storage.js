// Runs inside the game's module. The player's folder /save lives in IndexedDB: loaded before main
// runs, and written back after every change to a file in it. The game replaces a file by renaming
// a finished temporary one over it, so a rename or a removal in /save is the moment to write.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('sawdust-saves');
  // Loaded only once this tab is the one that plays (the page's sawdustOneTab).
  Module.sawdustOneTab(function () {
    FS.syncfs(true, function (error) {
      if (error) Module.sawdustStorageFailed(error);
      removeRunDependency('sawdust-saves');
    });
  });

  var writing = false;
  var again = false;
  var waiting = [];
  // Writes /save to IndexedDB; `done` runs once everything changed so far is stored.
  var leaving = false;
  Module.sawdustFlush = function (done) {
    if (leaving) return;
    if (done) waiting.push(done);
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    var settled = waiting;
    waiting = [];
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) Module.sawdustStorageFailed(error);
      if (again) {
        again = false;
        waiting = settled.concat(waiting);
        Module.sawdustFlush();
        return;
      }
      settled.forEach(function (callback) { callback(); });
    });
  };
  // The page is going away: `save` runs, then every file of /save goes into one transaction
  // issued at once (the database is open since the load). A sync's compare-then-write round trips
  // would not finish, and one started now would hold the store until the page is gone.
  Module.sawdustLastSave = function (save) {
    leaving = true;
    save();
    var db = IDBFS.dbs['/save'];
    if (!db) return;
    try {
      var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      FS.readdir('/save').forEach(function (name) {
        if (name === '.' || name === '..' || /\.tmp$/.test(name)) return;
        IDBFS.loadLocalEntry('/save/' + name, function (error, entry) {
          if (!error && entry.contents) store.put(entry, '/save/' + name);
        });
      });
      if (transaction.commit) transaction.commit();
    } catch (error) {
      console.warn('saves:', error);
    }
  };
  var inSaves = function (path) { return String(path).indexOf('/save/') === 0; };
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (!inSaves(to)) return;
    Module.sawdustFlush();
    if (Module.sawdustSaved) Module.sawdustSaved();
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    unlink(path);
    if (inSaves(path)) Module.sawdustFlush();
  };
});
