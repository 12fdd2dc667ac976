// The page side of the automation channel (page_channel.cpp).

mergeInto(LibraryManager.library, {
  $BrontorChannel__deps: ['$BrontorFiles'],
  $BrontorChannel: {
    // A promise of the answer to one request line. Answers wait until the files the request
    // changed are on disk, so a "save" that answers ok has been kept.
    request: function(line) {
      var answer = ccall('brontor_request', 'string', ['string'], [String(line)]);
      return BrontorFiles.settled().then(function(failures) {
        if (failures.length === 0) return answer;
        var failed = JSON.parse(answer);
        failed.ok = false;
        failed.error = 'storage: ' + failures.join('; ');
        return JSON.stringify(failed);
      });
    },
  },

  brontor_channel_open__deps: ['$BrontorChannel'],
  brontor_channel_open: function() {
    Module['request'] = BrontorChannel.request;
  },
});
