// The program in the browser, measured against its goals, each figure with
// its ratio:
//   node browser-bench.js SITE WEB_BENCH_FOLDER STARTUP_PROBE [RUNS]
// the site's size compressed (goal 8 MB); the page's first frame in headless
// Chromium against the desktop program's start-up to its first paint (goal
// 3 times); a step of K20 with its repaint, timed in the page (goal 2 ms).
// STARTUP_PROBE is the desktop build's bench/startup_probe, run on the
// display in DISPLAY.
'use strict';

const childProcess = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const {serve, launchBrowser, sleep} = require('./page-driver');

const [site, webBench, startupProbe, runsText] = process.argv.slice(2);
const runs = Number(runsText || 9);

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = values => `${Math.min(...values).toFixed(0)}–${Math.max(...values).toFixed(0)}`;

// What a first visit downloads, compressed as a web server would send it.
function siteSize() {
    let bytes = 0;
    for (const name of ['index.html', 'qtloader.js', 'bfs-tutor.js', 'bfs-tutor.wasm', 'bfs-tutor.svg'])
        bytes += zlib.gzipSync(fs.readFileSync(path.join(site, name)), {level: 9}).length;
    return bytes;
}

// From navigation to the window's first frame, in a fresh profile each
// time (a first visit: nothing cached, the program compiled anew).
async function firstFrames(browser, address) {
    const times = [];
    for (let i = 0; i < runs; ++i) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({width: 1280, height: 800});
        await page.goto(`${address}/index.html`);
        const handle = await page.waitForFunction(
            () => performance.getEntriesByName('bfs-tutor-first-frame').map(mark => mark.startTime)[0],
            {timeout: 60000});
        times.push(await handle.jsonValue());
        await context.close();
    }
    return times;
}

function desktopStartUps() {
    const times = [];
    for (let i = 0; i < runs; ++i) {
        const start = process.hrtime.bigint();
        const run = childProcess.spawnSync(startupProbe, [], {stdio: 'ignore'});
        if (run.status !== 0)
            throw new Error(`${startupProbe} failed`);
        times.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    return times;
}

async function stepInThePage(browser, address) {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 800});
    const reported = new Promise(resolve => page.on('console', message => {
        const found = /web step: median ([\d.]+) ms, quartiles ([\d.]+) to ([\d.]+) ms/.exec(message.text());
        if (found)
            resolve(found.slice(1).map(Number));
    }));
    await page.goto(`${address}/web_bench.html`);
    const figures = await Promise.race([reported, sleep(120000).then(() => null)]);
    if (!figures)
        throw new Error('the page did not report its step');
    return figures;
}

(async () => {
    const size = siteSize();
    console.log(`site, compressed: ${(size / 1e6).toFixed(2)} MB (goal 8 MB): ratio ${(size / 8e6).toFixed(2)}`);

    const browser = await launchBrowser();
    const siteServer = await serve(path.resolve(site));
    const frames = await firstFrames(browser, `http://127.0.0.1:${siteServer.address().port}`);
    const desktop = desktopStartUps();
    console.log(`first frame of the page: median ${median(frames).toFixed(0)} ms (${spread(frames)}, ${runs} runs); ` +
                `desktop start-up ${median(desktop).toFixed(0)} ms (${spread(desktop)}); ` +
                `ratio ${(median(frames) / median(desktop)).toFixed(2)} (goal 3)`);

    const benchServer = await serve(path.resolve(webBench));
    const [step, low, high] = await stepInThePage(browser, `http://127.0.0.1:${benchServer.address().port}`);
    console.log(`a step of K20 with its repaint, in the page: median ${step.toFixed(3)} ms ` +
                `(quartiles ${low.toFixed(3)}–${high.toFixed(3)}) (goal 2 ms): ratio ${(step / 2).toFixed(2)}`);

    await browser.close();
    siteServer.close();
    benchServer.close();
})();
