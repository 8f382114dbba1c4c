// The outside programs the end-to-end tests run. One that is not installed fails at once
// with its name and the Debian package that brings it, rather than as a wrong result later
// (an empty screen capture reads as a page that differs in every pixel).
import { execFile, spawn } from 'node:child_process';
import { accessSync, constants } from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';

const execFileAsync = promisify(execFile);

const DEBIAN_PACKAGES = {
  '/usr/libexec/at-spi-bus-launcher': 'at-spi2-core',
  'dbus-daemon': 'dbus',
  'dbus-send': 'dbus',
  import: 'imagemagick',
  pactl: 'pulseaudio-utils',
  paplay: 'pulseaudio-utils',
  python3: 'python3',
  sox: 'sox',
  WebKitWebDriver: 'webkit2gtk-driver',
  xdotool: 'xdotool',
  xprop: 'x11-utils',
  Xvfb: 'xvfb',
};

function isExecutable(file) {
  try {
    accessSync(file, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

// Throws "program NAME is missing" unless `name` (a path, or a command looked up on PATH)
// can be run.
export function requireProgram(name, searchPath = process.env.PATH ?? '') {
  const found = name.includes('/')
    ? isExecutable(name)
    : searchPath.split(path.delimiter).some((folder) => folder && isExecutable(path.join(folder, name)));
  if (!found) {
    const debianPackage = DEBIAN_PACKAGES[name];
    throw new Error(`program ${name} is missing${debianPackage ? ` (Debian package ${debianPackage})` : ''}`);
  }
}

// execFile as a promise of { stdout, stderr }.
export async function runProgram(name, args, options = {}) {
  requireProgram(name, options.env?.PATH);
  return execFileAsync(name, args, options);
}

export function spawnProgram(name, args, options = {}) {
  requireProgram(name, options.env?.PATH);
  return spawn(name, args, options);
}
