// The page side of BrowserPage (browser_page.cpp): gestures, visibility, audio and motion.

mergeInto(LibraryManager.library, {
  $BrontorPage__deps: ['$AL'],
  $BrontorPage: {
    motion: null,  // the latest [x, y, z] acceleration including gravity, m/s²
    askedMotion: false,
    listening: false,
    firstFrameAt: null,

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

  brontor_page_fine_pointer: function() {
    return window.matchMedia && window.matchMedia('(pointer: fine)').matches ? 1 : 0;
  },

  brontor_page_first_frame__deps: ['$BrontorPage'],
  brontor_page_first_frame: function() {
    BrontorPage.firstFrameAt = performance.now();
    if (Module['onFirstFrame']) Module['onFirstFrame'](BrontorPage.firstFrameAt);
  },
});
