<?php
// Prints every string constant of the PHP program on standard input, one per line in hex,
// as PHP's own tokenizer reads them; a nowdoc's body counts as one string.
$tokens = token_get_all(stream_get_contents(STDIN));
$inNowdoc = false;
foreach ($tokens as $token) {
    if (!is_array($token)) continue;
    [$id, $text] = $token;
    if ($id === T_START_HEREDOC) { $inNowdoc = true; continue; }
    if ($id === T_END_HEREDOC) { $inNowdoc = false; continue; }
    if ($id === T_CONSTANT_ENCAPSED_STRING) {
        echo bin2hex(eval('return ' . $text . ';')), "\n";
    } elseif ($inNowdoc && $id === T_ENCAPSED_AND_WHITESPACE) {
        echo bin2hex(substr($text, 0, -1)), "\n";
    }
}
