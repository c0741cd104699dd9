<?php
// Writes the versions on standard input that Semver::satisfies accepts (reference for `semver check composer`).
require '/usr/share/php/Composer/Semver/autoload.php';
use Composer\Semver\Semver;
$constraint = $argv[1];
foreach (preg_split('/\s+/', trim(stream_get_contents(STDIN))) as $v) {
    if (Semver::satisfies($v, $constraint)) echo $v, "\n";
}
