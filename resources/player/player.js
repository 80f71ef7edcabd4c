// Plays the sources the window lists, one after the other, and tells the window where it is.
(function () {
    'use strict';
    var talker = null;
    var sources = [];
    var index = 0;
    var lastReport = -1;

    function clip() { return document.getElementById('clip'); }

    // The window hands the page its words in the user's language.
    function text(key, fallback) {
        return (typeof playerTexts === 'object' && playerTexts[key]) ? playerTexts[key] : fallback;
    }

    // A converted copy names the clip it came from after "#".
    function fileName(source) {
        var hash = source.indexOf('#');
        var name = hash >= 0 ? source.substring(hash + 1) : source.substring(source.lastIndexOf('/') + 1);
        try { return decodeURIComponent(name); } catch (e) { return name; }
    }

    function playAt(i) {
        var video = clip();
        var status = document.getElementById('status');
        if (i < 0 || i >= sources.length) {
            status.textContent = sources.length ? text('endOfList', 'End of the play list')
                                                : text('nothingToPlay', 'Nothing to play');
            return;
        }
        index = i;
        lastReport = -1;
        status.textContent = fileName(sources[i]);
        video.src = sources[i];
        var started = video.play();
        if (started && started.catch)
            started.catch(function () {});
        if (talker)
            talker.gotoNextClip(String(i));
    }

    function nextClip() {
        if (index + 1 < sources.length)
            playAt(index + 1);
    }

    function toggleFullScreen() {
        if (document.fullscreenElement) {
            document.exitFullscreen();
        } else {
            document.documentElement.requestFullscreen();
        }
    }

    function wire() {
        var video = clip();
        document.getElementById('next').textContent = text('next', 'Next');
        document.getElementById('fullscreen').textContent = text('fullScreen', 'Full Screen');
        video.addEventListener('ended', nextClip);
        video.addEventListener('error', function () {
            document.getElementById('status').textContent =
                text('cannotPlay', 'Cannot play %1').replace('%1', function () { return fileName(video.currentSrc || ''); });
            nextClip();
        });
        video.addEventListener('timeupdate', function () {
            // A report a second is plenty for the window.
            var t = video.currentTime;
            if (talker && (lastReport < 0 || Math.abs(t - lastReport) >= 1)) {
                lastReport = t;
                talker.clipProgress(t, video.currentSrc || '');
            }
        });
        document.getElementById('next').addEventListener('click', nextClip);
        document.getElementById('fullscreen').addEventListener('click', toggleFullScreen);
        document.addEventListener('fullscreenchange', function () {
            if (!talker)
                return;
            if (document.fullscreenElement)
                talker.enterFullScreen();
            else
                talker.leaveFullScreen();
        });
        document.addEventListener('keydown', function (event) {
            if (event.key === 'n' || event.key === 'N')
                nextClip();
            else if (event.key === 'f' || event.key === 'F')
                toggleFullScreen();
        });
    }

    document.addEventListener('DOMContentLoaded', function () {
        wire();
        new QWebChannel(qt.webChannelTransport, function (channel) {
            talker = channel.objects.webFrameTalker;
            var probe = document.createElement('video');
            talker.handleFlashPlugin(probe.canPlayType('video/mp4; codecs="avc1.42E01E, mp4a.40.2"') !== '',
                                     probe.canPlayType('video/webm; codecs="vp8, vorbis"') !== '');
            talker.playlistSources(function (list) {
                sources = list || [];
                playAt(0);
            });
        });
    });
})();
