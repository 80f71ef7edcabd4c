// The search page. It reaches the program through window.webFrameTalker, which the program adds
// once the page's channel is up (event "webFrameTalkerReady"); every answer of the bridge comes
// back through a callback.

var searchKinds = ['bt', 'video', 'music'];
var searchPages = [0, 0, 0];

function whenTalker(action) {
    if (window.webFrameTalker) {
        action(window.webFrameTalker);
        return;
    }
    window.addEventListener('webFrameTalkerReady', function () { action(window.webFrameTalker); }, { once: true });
}

function translate(word, apply) {
    whenTalker(function (talker) {
        talker.universeMethod('translate', word, function (text) {
            if (text)
                apply(text);
        });
    });
}

function translateWords(root) {
    $(root).find('[data-word]').addBack('[data-word]').each(function () {
        var element = this;
        translate(element.getAttribute('data-word'), function (text) { element.textContent = text; });
    });
}

function translateAll() {
    translateWords(document.body);
    ['#webvidlabel', '#webvidinfo', '#nosuitable', '#failconnectserver'].forEach(function (key) {
        translate(key, function (text) { $(key).text(text); });
    });
}

function searchBt(page) { runSearch(0, page); }
function searchWebVid(page) { runSearch(1, page); }
function searchMusic(page) { runSearch(2, page); }

function runSearch(tab, page) {
    var keywords = $('#search_input_' + tab).val().trim();
    searchPages[tab] = page;
    whenTalker(function (talker) {
        if (!keywords) {
            talker.seachFinished();
            return;
        }
        talker.isContentLocked(function (locked) {
            if (!locked) {
                fetchResults(talker, tab, keywords, page);
                return;
            }
            talker.containsFilteredKeywords(keywords, function (filtered) {
                if (filtered) {
                    talker.alertKeywordsFiltered();
                    talker.seachFinished();
                } else {
                    fetchResults(talker, tab, keywords, page);
                }
            });
        });
    });
}

// The program asks the maker's server for the page (the page's own origin may not read its
// answers) and hands each answer to homeFetched.
var homeRequests = {};
var nextHomeRequest = 1;

function homeFetched(requestId, status, text) {
    var done = homeRequests[requestId];
    delete homeRequests[requestId];
    if (done)
        done(status, text);
}

function fetchResults(talker, tab, keywords, page) {
    var path = '/dvu/z_dvu_z/dorvu/search.php?kind=' + searchKinds[tab]
        + '&q=' + encodeURIComponent(keywords) + '&page=' + page;
    var requestId = nextHomeRequest++;
    homeRequests[requestId] = function (status, text) {
        var answer = null;
        try {
            answer = JSON.parse(text);
        } catch (e) {
            answer = null;
        }
        if (status !== 200 || !answer || !Array.isArray(answer.results))
            showFailure(tab);
        else
            showResults(talker, tab, answer);
        talker.seachFinished();
    };
    talker.fetchFromHome(path, requestId);
}

function showFailure(tab) {
    var box = $('#search_results_' + tab).empty();
    $('<div class="note">').text($('#failconnectserver').text()).appendTo(box);
}

// Server texts only ever become text nodes, never markup.
function showResults(talker, tab, answer) {
    var box = $('#search_results_' + tab).empty();
    if (answer.results.length === 0) {
        $('<div class="note">').text($('#nosuitable').text()).appendTo(box);
        return;
    }
    var table = $('<table>').appendTo(box);
    var head = $('<tr>').appendTo(table);
    ['Name', 'Size', 'Source', tab === 0 ? 'Seeds' : 'Category', 'Download'].forEach(function (word) {
        $('<th>').attr('data-word', word).text(word).appendTo(head);
    });
    answer.results.forEach(function (result) {
        var row = $('<tr>').appendTo(table);
        $('<td>').text(String(result.name || '')).appendTo(row);
        $('<td>').text(String(result.size || '')).appendTo(row);
        $('<td>').text(String(result.source || '')).appendTo(row);
        $('<td>').text(String(tab === 0 ? (result.seeds || '') : (result.category || ''))).appendTo(row);
        var link = $('<a class="download">').attr('data-word', 'Download').text('Download');
        link.on('click', function () { startDownload(talker, tab, result); });
        $('<td>').append(link).appendTo(row);
    });
    var pages = $('<div class="note">').appendTo(box);
    if (searchPages[tab] > 0)
        $('<button type="button" data-word="Previous Page">').text('Previous Page')
            .on('click', function () { runSearch(tab, searchPages[tab] - 1); }).appendTo(pages);
    if (answer.more)
        $('<button type="button" data-word="Next Page">').text('Next Page')
            .on('click', function () { runSearch(tab, searchPages[tab] + 1); }).appendTo(pages);
    translateWords(box);
}

function startDownload(talker, tab, result) {
    var link = String(result.link || '');
    var name = String(result.name || '');
    if (tab === 0)
        talker.downloadTorrent(link);
    else if (tab === 1 && result.service)
        talker.downloadVideoSHttp(String(result.service), link, name || 'video.flv');
    else
        talker.downloadFile(link, name || 'video.flv');
}

// The main window's web-video tool: asks for a video page and resolves it through the generic plug-in.
function DownloadWebVideoFromUrl() {
    $('#search_tabs').tabs('option', 'active', 1);
    $('#webvid_box').prop('hidden', false);
    $('#webvid_url').trigger('focus');
}

// No antivirus product is offered on this platform.
function DownloadImmunet() {
}

$(function () {
    $('#search_tabs').tabs();
    $('.search_form').on('submit', function (event) {
        event.preventDefault();
        runSearch(Number(this.getAttribute('data-kind')), 0);
    });
    // The keyword boxes keep whatever text they are given, line breaks included; Enter searches.
    $('textarea.keywords').on('keydown', function (event) {
        if (event.key === 'Enter') {
            event.preventDefault();
            $(this.form).trigger('submit');
        }
    });
    $('#webvid_open').on('click', DownloadWebVideoFromUrl);
    $('#webvid_close').on('click', function () { $('#webvid_box').prop('hidden', true); });
    $('#webvid_download').on('click', function () {
        var address = $('#webvid_url').val().trim();
        if (!/^https?:\/\/\S+$/i.test(address)) {
            $('#webvidinfo').css('color', '#c00000');
            return;
        }
        $('#webvidinfo').css('color', '');
        $('#webvid_box').prop('hidden', true);
        whenTalker(function (talker) { talker.downloadVideoSHttp('html5video', address); });
    });
    translateAll();
});
