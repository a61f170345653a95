// What the browser tests and the browser benchmark share: the site served
// on 127.0.0.1 only, and Debian's Chromium started without a window.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

// A static server for the site, with the types a browser insists on.
function serve(folder) {
    const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                   '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8'};
    // Long addresses are let through: the page itself must refuse an overlong link.
    const server = http.createServer({maxHeaderSize: 1 << 20}, (request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const file = path.join(folder, path.normalize(name === '/' ? '/index.html' : name));
        if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
        fs.createReadStream(file).pipe(response);
    });
    return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Chromium as the project's tests run it: headless, WebGL in software
// (Qt's page draws through WebGL), and nothing that reaches the network.
function launchBrowser() {
    return puppeteer.launch({
        executablePath: '/usr/bin/chromium',
        headless: 'new',
        args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--disable-background-networking',
               '--disable-component-update', '--no-first-run', '--disable-sync', '--lang=ru'],
    });
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

module.exports = {serve, launchBrowser, sleep};
