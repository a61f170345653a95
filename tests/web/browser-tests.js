// The program's page in Debian's Chromium, driven as a student drives it:
//   node browser-tests.js SITE TOOLS EXAMPLES [NAME...]
// SITE is the built site, TOOLS the desktop build (its web_picture_check
// and bfs-tutor) and EXAMPLES the example graphs. With names, only those
// tests run.
// The site is served on 127.0.0.1 only. Prints a line per test and a
// summary; exits 1 when any test fails.
'use strict';

const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {serve, launchBrowser, sleep} = require('./page-driver');

const [site, tools, examples, ...only] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bfs-web-'));

let browser;
let address;

// The page opened at `query`, ready once the window's first frame is on
// the screen: in a fresh browser profile (no kept settings), unless it is
// opened beside `sibling`, as a reload or another visit of one student.
async function openPage(query = '', {viewport = {width: 1280, height: 800}, sibling} = {}) {
    const context = sibling ? sibling.browserContext() : await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    page.problems = [];
    page.on('pageerror', error => page.problems.push(error.message));
    page.on('error', error => page.problems.push(error.message));
    const downloads = fs.mkdtempSync(path.join(scratch, 'downloads-'));
    const session = await page.target().createCDPSession();
    await session.send('Page.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    page.downloads = downloads;
    await page.goto(`${address}/index.html${query ? '?' + query : ''}`);
    await page.waitForFunction(() => performance.getEntriesByName('bfs-tutor-first-frame').length > 0,
                               {timeout: 60000});
    await sleep(200);
    return page;
}

async function announced(page) {
    return page.$eval('#announcements', region => region.textContent);
}

async function alive(page) {
    return (await Promise.race([page.evaluate(() => 42), sleep(3000).then(() => 'hung')])) === 42;
}

async function screenshot(page, name) {
    const file = path.join(scratch, `${name}.png`);
    await page.screenshot({path: file});
    return file;
}

// The desktop program's picture (and queue strip) of the link's moment,
// found pixel for pixel in the page.
async function expectPicture(page, query, name) {
    const file = await screenshot(page, name);
    const check = childProcess.spawnSync(path.join(tools, 'tests/web/web_picture_check'), [file, query, '1', 'strip'],
                                         {encoding: 'utf8'});
    assert.equal(check.status, 0, `${name}: ${check.stdout}${check.stderr} (screenshot ${file})`);
}

// Keys pressed one after another ("Control+KeyO" with its modifiers held),
// with time for the page to draw.
async function press(page, ...keys) {
    for (const key of keys) {
        const parts = key.split('+');
        const modifiers = parts.slice(0, -1);
        for (const modifier of modifiers)
            await page.keyboard.down(modifier);
        await page.keyboard.press(parts[parts.length - 1]);
        for (const modifier of modifiers.reverse())
            await page.keyboard.up(modifier);
        await sleep(60);
    }
    await sleep(200);
}

// The menu bar's menus, at 100 % in the page's first layout.
const menuBar = {file: {x: 23, y: 8}, traversal: {x: 121, y: 8}, view: {x: 162, y: 8}};

// Opens a menu and takes the entry `downs` places down (disabled entries are
// skipped, as the keyboard skips them).
async function chooseFromMenu(page, menu, downs, ...then) {
    await page.mouse.click(menuBar[menu].x, menuBar[menu].y);
    await sleep(200);
    await press(page, ...Array(downs).fill('ArrowDown'), ...then);
}

async function waitForDownload(page, name) {
    const file = path.join(page.downloads, name);
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i)
        await sleep(100);
    assert.ok(fs.existsSync(file), `no download ${name} in ${fs.readdirSync(page.downloads)}`);
    await sleep(200);
    return fs.readFileSync(file);
}

// The protocol the desktop program writes for the same graph.
function desktopProtocol(graphText) {
    const file = path.join(scratch, `graph-${Date.now()}.txt`);
    fs.writeFileSync(file, graphText);
    const run = childProcess.spawnSync(path.join(tools, 'bfs-tutor'), ['--protocol', file]);
    assert.equal(run.status, 0, run.stderr.toString());
    return run.stdout;
}

// Files a student may pick by mistake or on purpose: name, bytes, and the
// error's code (0: the file loads).
function hostileFiles() {
    const random = (count, seed) => {
        const bytes = Buffer.alloc(count);
        for (let i = 0, x = seed; i < count; ++i) {
            x = (x * 1103515245 + 12345) >>> 0;
            bytes[i] = x >>> 24;
        }
        return bytes;
    };
    const complete = ['20', ...Array.from({length: 19}, (_, u) =>
        Array.from({length: 19 - u}, (_, k) => `${u + 1} ${u + 2 + k}`)).flat()].join('\r\n');
    const cap = 1024 * 1024;
    return [
        ['empty.txt', '', 120],
        ['blanks.txt', ' \r\n\t ', 120],
        ['random-bytes.txt', random(4096, 7), 106],
        ['letter.txt', '3\r\n1 2\r\n2 1a', 106],
        ['beyond-int32.txt', '2147483648 1 2', 106],
        ['long-token.txt', '3\r\n1 ' + '1'.repeat(70), 106],
        ['count-21.txt', '21', 121],
        ['vertex-zero.txt', '3 0 1', 122],
        ['odd-count.txt', '3 1 2 3', 123],
        ['edge-191.txt', complete + '\r\n1 1', 124],
        ['neighbours-21.txt', '2' + '\r\n1 2'.repeat(21), 125],
        ['blanks-over-the-cap.txt', ' '.repeat(cap + 1), 126],
        ['huge-random.txt', random(64 * cap, 11), 106],
        ['mark-in-the-middle.txt', Buffer.concat([Buffer.from('3 1 '), Buffer.from([0xEF, 0xBB, 0xBF]), Buffer.from('2')]), 106],
        ['мой граф № 1.txt', '4\r\n1 3\r\n2 4\r\n1 2', 0],
        ['complete.txt', complete, 0],
        ['ctrl-z.txt', Buffer.concat([Buffer.from('5 1 2\x1A'), random(2 * cap, 3)]), 0],
        ['notepad.txt', Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]), Buffer.from('4\r\n1 3\r\n2 4\r\n1 2')]), 0],
    ];
}

const petersen = 'graph=10:1-2,2-3,3-4,4-5,5-1,1-6,2-7,3-8,4-9,5-10,6-8,8-10,10-7,7-9,9-6';

const tests = {
    // A lesson link opens at its moment: the picture and the queue strip
    // are the desktop program's, pixel for pixel.
    async link_opens_the_moment() {
        for (const query of [`${petersen}&step=17`, 'graph=4:1-2,1-3,1-4,2-4&step=5', 'graph=6:1-2,3-4&source=4']) {
            const page = await openPage(query);
            await expectPicture(page, query, 'link');
            await page.close();
        }
    },

    // Space and the arrow keys step as on the desktop.
    async keyboard_steps() {
        const page = await openPage(`${petersen}&step=10`);
        await press(page, 'Space', 'Space', 'ArrowRight');
        await expectPicture(page, `${petersen}&step=13`, 'three-steps');
        await press(page, 'ArrowLeft');
        await expectPicture(page, `${petersen}&step=12`, 'step-back');
    },

    // Prediction mode: a question answered from the keyboard, then the
    // protocol saved as a download, whose answer columns say so.
    async prediction_answer_reaches_the_protocol() {
        const query = 'graph=3:1-2,1-3&step=1';
        const page = await openPage(query);
        await press(page, 'Control+KeyP', 'Space'); // the mode on, then the question of step 2
        await press(page, 'Digit2', 'Enter');        // vertex 2 is found first: right
        await press(page, 'Digit1', 'Enter');        // its level: 1, right
        await chooseFromMenu(page, 'file', 8, 'Enter'); // Сохранить протокол…
        await press(page, 'Enter');                      // the download's name as offered
        const csv = (await waitForDownload(page, 'протокол.csv')).toString('utf8');
        const rows = csv.split('\r\n');
        assert.match(rows[0], /,answer,verdict,/, csv);
        assert.equal(rows[2], '2,discover,1,2,1,,1 2,,,2,right,1,1,right,1,,,1,1', csv);
        assert.equal(rows[3], '', `the rows stop at the step reached: ${csv}`);
        assert.equal(rows[5], 'discoveries,1,1,0,0,0', csv);
        assert.equal(rows[7], 'levels,1,1,0,0,0', csv);
        assert.equal(rows[12], 'depth-first,0', `the mistakes follow the score: ${csv}`);
    },

    // The protocol downloaded from the page is the desktop program's.
    async protocol_download_equals_the_desktop() {
        const page = await openPage(`${petersen}&step=0`);
        await chooseFromMenu(page, 'file', 8, 'Enter');
        await press(page, 'Enter');
        const downloaded = await waitForDownload(page, 'протокол.csv');
        assert.ok(downloaded.equals(desktopProtocol('10\n1 2 2 3 3 4 4 5 5 1 1 6 2 7 3 8 4 9 5 10 6 8 8 10 10 7 7 9 9 6')));
    },

    // Every save is a download: the graph file as the desktop writes it,
    // the picture as the desktop paints it, and the worksheet a PDF.
    async saves_are_downloads() {
        const page = await openPage(`${petersen}&step=9`);
        await chooseFromMenu(page, 'file', 5, 'Enter'); // Сохранить граф как…
        await press(page, 'Enter');
        const graph = await waitForDownload(page, 'граф.txt');
        assert.equal(graph.toString('latin1'), '10\r\n' + petersen.slice(9).split(',').map(e => e.replace('-', ' ')).join('\r\n'));
        await chooseFromMenu(page, 'file', 6, 'Enter'); // Сохранить рисунок…
        await press(page, 'Enter');
        await waitForDownload(page, 'рисунок.png');
        const check = childProcess.spawnSync(path.join(tools, 'tests/web/web_picture_check'),
                                             [path.join(page.downloads, 'рисунок.png'), `${petersen}&step=9`],
                                             {encoding: 'utf8'});
        assert.equal(check.status, 0, check.stdout);
        await chooseFromMenu(page, 'file', 9, 'Enter'); // Рабочий лист (PDF)…
        await press(page, 'Enter', 'Enter');              // from vertex 1, under the name offered
        const sheet = await waitForDownload(page, 'рабочий лист.pdf');
        assert.equal(sheet.subarray(0, 5).toString('latin1'), '%PDF-');
        assert.ok(sheet.length > 10000, `a worksheet of ${sheet.length} bytes`);
    },

    // Крупнее and Обычный размер in the page: the picture at each zoom is
    // the desktop's at that zoom.
    async zoom_in_the_page() {
        const query = 'graph=4:1-2,1-3,1-4,2-4&step=5';
        const page = await openPage(query);
        await press(page, 'Control+Equal');
        const file = await screenshot(page, 'zoomed');
        const check = childProcess.spawnSync(path.join(tools, 'tests/web/web_picture_check'), [file, query, '1.1', 'strip'],
                                             {encoding: 'utf8'});
        assert.equal(check.status, 0, `${check.stdout} (screenshot ${file})`);
        await press(page, 'Control+Digit0');
        await expectPicture(page, query, 'zoom-reset');
    },

    // The language switched at run time: the page's title follows, and a
    // link made now says so.
    async language_switch() {
        const page = await openPage('graph=3:1-2,2-3&step=2');
        assert.match(await page.title(), /^Граф из ссылки — Обход в ширину/);
        await chooseFromMenu(page, 'view', 0, 'ArrowUp', 'ArrowRight', 'ArrowDown', 'Enter'); // Язык → English
        assert.match(await page.title(), /^Graph from a link — Breadth-first search/);
        await chooseFromMenu(page, 'file', 11, 'Enter'); // Lesson link
        assert.match(await announced(page), /graph=3:1-2,2-3&step=2&lang=en$/);
        // The language is kept in the browser: the next visit speaks it.
        const again = await openPage('', {sibling: page});
        await page.close();
        assert.equal(await again.title(), 'Breadth-first search, graph diameter, radius of each vertex');
    },

    // A graph file chosen in the browser's file picker opens as on the
    // desktop.
    async file_picker_opens_a_graph() {
        const page = await openPage();
        const [chooser] = await Promise.all([page.waitForFileChooser(), press(page, 'Control+KeyO')]);
        await chooser.accept([path.join(examples, 'petersen.txt')]);
        await sleep(500);
        assert.match(await page.title(), /^petersen\.txt — /);
        await press(page, 'End');
        const link = `${petersen}&step=17`;
        await press(page, 'Home');
        for (let i = 0; i < 17; ++i)
            await page.keyboard.press('Space');
        await sleep(300);
        await expectPicture(page, link, 'picked-file');
    },

    // Hostile files chosen in the picker (a browser lets a page be given
    // ordinary files only): the loader's one error box, named by its code,
    // or the graph loaded; the page keeps working either way.
    async hostile_files_through_the_picker() {
        const page = await openPage();
        for (const [name, bytes, code] of hostileFiles()) {
            const file = path.join(scratch, 'hostile', name);
            fs.mkdirSync(path.dirname(file), {recursive: true});
            fs.writeFileSync(file, bytes);
            await page.evaluate(() => { document.getElementById('announcements').textContent = ''; });
            const [chooser] = await Promise.all([page.waitForFileChooser(), press(page, 'Control+KeyO')]);
            await chooser.accept([file]);
            await page.waitForFunction(() => document.getElementById('announcements').textContent !== ''
                                           || !document.title.startsWith('Обход'), {timeout: 30000});
            await sleep(200);
            const message = await announced(page);
            if (code === 0) {
                assert.doesNotMatch(message, /Ошибка/, `${name}: ${message}`);
                assert.ok((await page.title()).startsWith(name), `${name}: ${await page.title()}`);
            } else {
                assert.match(message, new RegExp(`Ошибка ввода-вывода ${code}:`), `${name}: ${message}`);
                await press(page, 'Enter'); // the one box closes
            }
            assert.ok(await alive(page), `${name}: the page stopped answering`);
        }
        assert.deepEqual(page.problems, []);
    },

    // Hostile links: the loader's own message, or the link ignored with a
    // word in the status bar; the page keeps working either way.
    async hostile_links() {
        const cases = [
            ['graph=21:1-2', /Ошибка ввода-вывода 121:/],
            ['graph=99999999999:1-2', /Ошибка ввода-вывода 106:/],
            ['graph=5:1-6', /Ошибка ввода-вывода 122:/],
            ['graph=5:1-x', /Ошибка ввода-вывода 106:/],
            ['graph=3:1-2,2', /Ошибка ввода-вывода 123:/],
            ['graph=', /Ошибка ввода-вывода 120:/],
            [`graph=20:${Array.from({length: 191}, (_, i) => `${1 + (i % 19)}-${2 + (i % 19)}`).join(',')}`,
             /Ошибка ввода-вывода 12[45]:/],
            ['graph=%D0%B3%D1%80%D0%B0%D1%84:1-2', /Ошибка ввода-вывода 106:/],
            ['graph=3:1 2', /Граф в ссылке не прочитан/],
            ['graph=3:1--2', /Ошибка ввода-вывода 122:/],
            ['graph=3:1-2&step=-1', /Шаг «-1» из ссылки не прочитан/],
            ['graph=3:1-2&step=99999999999', /Шаг «99999999999» из ссылки не прочитан/],
            ['graph=3:1-2&step=500', /шаг 500, а шагов всего \d+: показан последний/],
            ['graph=3:1-2&source=9', /Вершина «9» из ссылки не прочитана/],
            ['graph=3:1-2&lang=de', /Язык «de» из ссылки не прочитан/],
            ['step=3', /В ссылке нет графа/],
            [`graph=3:${'1-2,'.repeat(5000)}1-2`, /слишком длинная/],
        ];
        for (const [query, expected] of cases) {
            const page = await openPage(query).catch(error => {
                throw new Error(`${query.slice(0, 80)}: ${error.message}`);
            });
            assert.match(await announced(page), expected, query.slice(0, 80));
            await press(page, 'Enter', 'Control+KeyR'); // the box closes; a random graph still comes
            assert.match(await page.title(), /^random\d+\.txt — /, `${query.slice(0, 80)}: the page stopped working`);
            assert.deepEqual(page.problems, [], query.slice(0, 80));
            await page.close();
        }
    },
};

(async () => {
    const server = await serve(path.resolve(site));
    address = `http://127.0.0.1:${server.address().port}`;
    browser = await launchBrowser();
    let failed = 0;
    const names = only.length ? only : Object.keys(tests);
    for (const name of names) {
        const started = Date.now();
        try {
            await tests[name]();
            console.log(`ok   ${name} (${Date.now() - started} ms)`);
        } catch (error) {
            ++failed;
            console.log(`FAIL ${name}: ${error.message}`);
        }
        for (const context of browser.browserContexts())
            if (context !== browser.defaultBrowserContext())
                await context.close();
    }
    await browser.close();
    server.close();
    console.log(`${names.length - failed} of ${names.length} browser tests passed`);
    process.exit(failed ? 1 : 0);
})();
