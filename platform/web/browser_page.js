// The page side of BrowserPage (browser_page.cpp): gestures, visibility, audio, motion, the
// safe area, full screen and the wake lock; and of the browser's services (browser_services.cpp):
// vibration, links and the share sheet.

mergeInto(LibraryManager.library, {
  $BrontorPage__deps: ['$AL'],
  $BrontorPage: {
    motion: null,  // the latest [x, y, z] acceleration including gravity, m/s²
    askedMotion: false,
    listening: false,
    firstFrameAt: null,
    playing: false,
    wakeLock: null,       // the sentinel while the screen is kept awake
    askingWake: false,
    pendingUrl: null,     // a link the browser blocked, opened at the next tap
    probe: null,          // an element whose padding is the page's safe-area insets

    eachAudioContext: function(action) {
      for (var id in AL.contexts) {
        var ctx = AL.contexts[id].audioCtx;
        if (ctx) action(ctx);
      }
    },

    // Browsers let audio start only inside a gesture's own handler, and not every event counts
    // (a touch's start does not; its end does), so every candidate tries until sound runs.
    onGesture: function() {
      if (!document.hidden) BrontorPage.eachAudioContext(BrontorPage.resume);
      BrontorPage.askMotion();
      var url = BrontorPage.pendingUrl;
      if (url) {
        BrontorPage.pendingUrl = null;
        BrontorPage.openTab(url);
      }
    },

    openTab: function(url) {
      var tab = window.open(url, '_blank');
      if (!tab) return false;
      try { tab.opener = null; } catch (e) {}
      return true;
    },

    // The insets in CSS pixels, as the page's own CSS sees them (env(safe-area-inset-*)).
    insets: function() {
      if (!BrontorPage.probe) {
        var probe = document.createElement('div');
        probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
          'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
        document.body.appendChild(probe);
        BrontorPage.probe = probe;
      }
      var style = getComputedStyle(BrontorPage.probe);
      return [parseFloat(style.paddingLeft) || 0, parseFloat(style.paddingTop) || 0,
              parseFloat(style.paddingRight) || 0, parseFloat(style.paddingBottom) || 0];
    },

    standalone: function() {
      return ['fullscreen', 'standalone'].some(function(mode) {
        return window.matchMedia && window.matchMedia('(display-mode: ' + mode + ')').matches;
      });
    },

    // In a browser tab, the starting tap takes the game full screen and upright, where the
    // browser lets it; an installed app is already both.
    enterFullscreen: function() {
      var root = document.documentElement;
      if (BrontorPage.standalone() || document.fullscreenElement || !root.requestFullscreen) return;
      root.requestFullscreen({navigationUI: 'hide'}).then(function() {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
      }).catch(function(error) {
        console.log('brontor: no full screen here (' + error + ')');
      });
    },

    keepAwake: function() {
      if (!BrontorPage.playing || document.hidden || BrontorPage.wakeLock || BrontorPage.askingWake) return;
      if (!navigator.wakeLock || !navigator.wakeLock.request) return;
      BrontorPage.askingWake = true;
      navigator.wakeLock.request('screen').then(function(lock) {
        BrontorPage.askingWake = false;
        BrontorPage.wakeLock = lock;
        // The browser lets go of it by itself when the page is hidden.
        lock.addEventListener('release', function() {
          if (BrontorPage.wakeLock === lock) BrontorPage.wakeLock = null;
        });
        // The run may have stopped while the lock was on its way.
        if (!BrontorPage.playing) BrontorPage.letSleep();
      }, function(error) {
        BrontorPage.askingWake = false;
        console.log('brontor: the screen may sleep (' + error + ')');
      });
    },

    letSleep: function() {
      var lock = BrontorPage.wakeLock;
      BrontorPage.wakeLock = null;
      if (lock) lock.release().catch(function() {});
    },

    askMotion: function() {
      if (BrontorPage.askedMotion || typeof DeviceMotionEvent === 'undefined') return;
      BrontorPage.askedMotion = true;
      if (typeof DeviceMotionEvent.requestPermission !== 'function') return;
      DeviceMotionEvent.requestPermission().then(function(answer) {
        if (answer === 'granted') BrontorPage.listenMotion();
      }, function(error) {
        console.warn('brontor: motion sensors are not available (' + error + ')');
      });
    },

    listenMotion: function() {
      if (BrontorPage.listening) return;
      BrontorPage.listening = true;
      window.addEventListener('devicemotion', function(e) {
        var a = e.accelerationIncludingGravity;
        // Desktop browsers fire the event with empty readings: that is no sensor.
        if (a && a.x !== null && a.y !== null && a.z !== null) BrontorPage.motion = [a.x, a.y, a.z];
      });
    },

    screenAngle: function() {
      if (screen.orientation && typeof screen.orientation.angle === 'number') return screen.orientation.angle;
      return typeof window.orientation === 'number' ? window.orientation : 0;
    },

    // A resume still under way when the page hides finishes into a hidden page: it is undone.
    resume: function(ctx) {
      if (ctx.state !== 'suspended') return;
      ctx.resume().then(function() {
        if (document.hidden) ctx.suspend();
      });
    },

    onVisibility: function() {
      if (document.hidden) BrontorPage.letSleep();
      else BrontorPage.keepAwake();
      BrontorPage.eachAudioContext(function(ctx) {
        if (document.hidden) {
          if (ctx.state !== 'closed') ctx.suspend();
        } else if (navigator.userActivation && navigator.userActivation.hasBeenActive) {
          // Only a page the player has touched may sound by itself.
          BrontorPage.resume(ctx);
        }
      });
    },

    audioState: function() {
      var state = 'none';
      BrontorPage.eachAudioContext(function(ctx) { state = ctx.state; });
      return state;
    },
  },

  brontor_page_install__deps: ['$BrontorPage'],
  brontor_page_install: function() {
    ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'].forEach(function(name) {
      document.addEventListener(name, BrontorPage.onGesture, true);
    });
    document.addEventListener('visibilitychange', BrontorPage.onVisibility);
    // Where no permission is asked (everywhere but iOS) the readings may flow at once.
    if (typeof DeviceMotionEvent !== 'undefined' && typeof DeviceMotionEvent.requestPermission !== 'function')
      BrontorPage.listenMotion();
    Module['brontorPage'] = BrontorPage;
  },

  // Fills reading[0..3] with x, y, z (m/s²) and the screen's angle; 0 while there is no reading.
  brontor_page_motion__deps: ['$BrontorPage'],
  brontor_page_motion: function(reading) {
    var m = BrontorPage.motion;
    if (!m) return 0;
    var at = reading >> 2;
    HEAPF32[at] = m[0];
    HEAPF32[at + 1] = m[1];
    HEAPF32[at + 2] = m[2];
    HEAPF32[at + 3] = BrontorPage.screenAngle();
    return 1;
  },

  // 1 when the copy was handed to the browser's clipboard, 0 where the page has none.
  brontor_page_copy: function(text) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function(error) {
      console.warn('brontor: the browser did not copy (' + error + ')');
    });
    return 1;
  },

  // Fills insets[0..3] with the left, top, right and bottom safe-area insets in canvas pixels:
  // the part of each that reaches over the canvas, which may not fill the screen.
  brontor_page_safe_area__deps: ['$BrontorPage'],
  brontor_page_safe_area: function(insets) {
    var canvas = Module['canvas'];
    var box = canvas.getBoundingClientRect();
    var at = insets >> 2;
    if (!box.width || !box.height) {
      HEAPF32[at] = HEAPF32[at + 1] = HEAPF32[at + 2] = HEAPF32[at + 3] = 0;
      return;
    }
    var inset = BrontorPage.insets();
    var sx = canvas.width / box.width, sy = canvas.height / box.height;
    HEAPF32[at] = Math.max(0, inset[0] - box.left) * sx;
    HEAPF32[at + 1] = Math.max(0, inset[1] - box.top) * sy;
    HEAPF32[at + 2] = Math.max(0, box.right - (window.innerWidth - inset[2])) * sx;
    HEAPF32[at + 3] = Math.max(0, box.bottom - (window.innerHeight - inset[3])) * sy;
  },

  // Whether a run is being played: the screen stays awake for as long as it is.
  brontor_page_playing__deps: ['$BrontorPage'],
  brontor_page_playing: function(playing) {
    BrontorPage.playing = playing !== 0;
    if (BrontorPage.playing) BrontorPage.keepAwake();
    else BrontorPage.letSleep();
  },

  // Called in the frame of the starting tap, while the tap still lets the page go full screen.
  brontor_page_run_started__deps: ['$BrontorPage'],
  brontor_page_run_started: function() {
    BrontorPage.enterFullscreen();
  },

  brontor_page_vibrate: function(timings, count) {
    if (!navigator.vibrate) return 0;
    var pattern = [];
    for (var i = 0; i < count; ++i) pattern.push(HEAP32[(timings >> 2) + i]);
    return navigator.vibrate(pattern) ? 1 : 0;
  },

  // 1 when the new tab opened; 0 when the browser blocked it, and it opens at the next tap.
  brontor_page_open__deps: ['$BrontorPage'],
  brontor_page_open: function(url) {
    var address = UTF8ToString(url);
    if (BrontorPage.openTab(address)) return 1;
    BrontorPage.pendingUrl = address;
    return 0;
  },

  brontor_page_can_share_files: function() {
    if (!navigator.share || !navigator.canShare || typeof File === 'undefined') return 0;
    try {
      return navigator.canShare({files: [new File([new Uint8Array(8)], 'screenshot.png', {type: 'image/png'})]}) ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  // Hands the screenshot to the phone's sheet; the game hears back whether it must show its own
  // card instead (anything but the player's cancelling).
  brontor_page_share: function(share, picture, bytes, subject, text) {
    var file = new File([HEAPU8.slice(picture, picture + bytes)], 'screenshot.png', {type: 'image/png'});
    var settled = function(declined) { _brontor_share_settled(share, declined); };
    navigator.share({files: [file], title: UTF8ToString(subject), text: UTF8ToString(text)}).then(function() {
      settled(0);
    }, function(error) {
      if (error && error.name === 'AbortError') return settled(0);
      console.warn('brontor: the share sheet declined (' + error + '); showing the game\'s card');
      settled(1);
    });
  },

  brontor_page_fine_pointer: function() {
    return window.matchMedia && window.matchMedia('(pointer: fine)').matches ? 1 : 0;
  },

  // SDL tells whether the page sizes the canvas by shrinking it to one pixel and reading its CSS
  // size back. A WebGL canvas remakes its drawing buffers at every new size, each time a wait on
  // the GPU process at the game's start. This page always sizes the canvas by CSS, so the probe
  // gets the same answer with the canvas left as it is.
  emscripten_set_canvas_element_size__deps: ['$findCanvasEventTarget'],
  emscripten_set_canvas_element_size: function(target, width, height) {
    var canvas = findCanvasEventTarget(target);
    if (!canvas) return -4;  // EMSCRIPTEN_RESULT_UNKNOWN_TARGET
    if (width === 1 && height === 1) return 0;
    canvas.width = width;
    canvas.height = height;
    return 0;
  },

  brontor_page_sound_runs__deps: ['$BrontorPage'],
  brontor_page_sound_runs: function() {
    var runs = 0;
    BrontorPage.eachAudioContext(function(ctx) { if (ctx.state === 'running') runs = 1; });
    return runs;
  },

  brontor_page_first_frame__deps: ['$BrontorPage'],
  brontor_page_first_frame: function() {
    BrontorPage.firstFrameAt = performance.now();
    if (Module['onFirstFrame']) Module['onFirstFrame'](BrontorPage.firstFrameAt);
  },
});
