// The data folder of the page, kept in IndexedDB behind emscripten's in-memory file system.
//
// Before the game starts, every stored file is copied from the database into the folder. They
// are read as soon as the script runs, while the WebAssembly is still being made ready, so the
// game waits for the database only where it is the slower of the two. After that each change
// the game makes to a file in it goes to the database at once, in order: a file closed after
// writing is put, a renamed one moved, a removed one deleted. The bytes are the file's own, so a
// save is the same on the page as on a desktop. Each change is its own strict transaction, so it
// is on disk when the transaction completes; settled() tells when all have.

mergeInto(LibraryManager.library, {
  $BrontorFiles__deps: ['$FS', '$PATH'],
  $BrontorFiles__postset: 'BrontorFiles.install();',
  $BrontorFiles: {
    root: '/data',
    database: 'brontor',
    store: 'files',
    db: null,
    pending: 0,
    failures: [],
    waiters: [],

    install: function() {
      var stored = null;   // [name, bytes] pairs, once read
      var waiting = false;
      var fill = function() {
        FS.mkdirTree(BrontorFiles.root);
        stored.forEach(function(file) { BrontorFiles.restore(file[0], file[1]); });
        BrontorFiles.watch();
      };
      BrontorFiles.open(function(files) {
        stored = files;
        if (!waiting) return;
        fill();
        removeRunDependency('brontor-files');
      });
      addOnPreRun(function() {
        if (stored) return fill();
        waiting = true;
        addRunDependency('brontor-files');
      });
    },

    // Opens the database and reads its files; without IndexedDB (a private window of some
    // browsers) the game still plays, but nothing outlives the page.
    open: function(done) {
      var files = [];
      var without = function(why) {
        console.warn('brontor: progress will not be kept on this page (' + why + ')');
        done(files);
      };
      if (typeof indexedDB === 'undefined') return without('no IndexedDB');
      var request;
      try {
        request = indexedDB.open(BrontorFiles.database, 1);
      } catch (e) {
        return without(e);
      }
      request.onupgradeneeded = function() { request.result.createObjectStore(BrontorFiles.store); };
      request.onerror = function() { without(request.error); };
      request.onsuccess = function() {
        BrontorFiles.db = request.result;
        var cursor = BrontorFiles.db.transaction(BrontorFiles.store, 'readonly').objectStore(BrontorFiles.store).openCursor();
        cursor.onerror = function() { without(cursor.error); };
        cursor.onsuccess = function() {
          var at = cursor.result;
          if (!at) return done(files);
          files.push([String(at.key), at.value]);
          at.continue();
        };
      };
    },

    restore: function(name, bytes) {
      var path = PATH.normalize(BrontorFiles.root + '/' + name);
      if (!BrontorFiles.inside(path) || !(bytes instanceof Uint8Array)) return;
      FS.mkdirTree(PATH.dirname(path));
      FS.writeFile(path, bytes);
    },

    inside: function(path) {
      return typeof path === 'string' && path.indexOf(BrontorFiles.root + '/') === 0;
    },

    key: function(path) { return path.substring(BrontorFiles.root.length + 1); },

    // The file system calls that change files; the game's own code stays plain POSIX.
    watch: function() {
      var close = FS.close, rename = FS.rename, unlink = FS.unlink;
      FS.close = function(stream) {
        var written = (stream.flags & 3) !== 0;  // opened write-only or read-write
        var path = stream.path;
        var result = close.apply(FS, arguments);
        if (written) BrontorFiles.put(path);
        return result;
      };
      FS.rename = function(from, to) {
        var result = rename.apply(FS, arguments);
        BrontorFiles.remove(PATH.normalize(from));
        BrontorFiles.put(FS.lookupPath(to).path);
        return result;
      };
      FS.unlink = function(path) {
        var result = unlink.apply(FS, arguments);
        BrontorFiles.remove(PATH.normalize(path));
        return result;
      };
    },

    put: function(path) {
      if (!BrontorFiles.inside(path)) return;
      var node = FS.analyzePath(path);
      if (!node.exists || FS.isDir(node.object.mode)) return;
      BrontorFiles.change(function(store) { store.put(FS.readFile(path), BrontorFiles.key(path)); }, path);
    },

    remove: function(path) {
      if (!BrontorFiles.inside(path)) return;
      BrontorFiles.change(function(store) { store.delete(BrontorFiles.key(path)); }, path);
    },

    change: function(edit, path) {
      if (!BrontorFiles.db) return;
      BrontorFiles.pending++;
      var finish = function(error) {
        if (error) {
          var text = 'cannot keep ' + path + ' (' + error + ')';
          BrontorFiles.failures.push(text);
          console.error('brontor: ' + text);
        }
        if (--BrontorFiles.pending === 0) {
          var waiters = BrontorFiles.waiters;
          BrontorFiles.waiters = [];
          waiters.forEach(function(wake) { wake(); });
        }
      };
      try {
        var tx = BrontorFiles.db.transaction(BrontorFiles.store, 'readwrite', {durability: 'strict'});
        tx.oncomplete = function() { finish(null); };
        tx.onabort = function() { finish(tx.error || 'aborted'); };
        edit(tx.objectStore(BrontorFiles.store));
      } catch (e) {
        finish(e);
      }
    },

    // Resolves, once every change made so far is on disk, with the failures since the last call.
    settled: function() {
      return new Promise(function(resolve) {
        var report = function() {
          var failures = BrontorFiles.failures;
          BrontorFiles.failures = [];
          resolve(failures);
        };
        if (BrontorFiles.pending === 0) report();
        else BrontorFiles.waiters.push(report);
      });
    },
  },

  brontor_files_root__deps: ['$BrontorFiles', '$stringToNewUTF8'],
  brontor_files_root: function() {
    if (!BrontorFiles.rootPointer) BrontorFiles.rootPointer = stringToNewUTF8(BrontorFiles.root);
    Module['brontorFiles'] = BrontorFiles;
    return BrontorFiles.rootPointer;
  },
});
