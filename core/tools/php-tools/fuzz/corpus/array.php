<?php
return [
    'name' => 'Alice', // comment
    5 => [1, 2.5, 0x1F, -9223372036854775807 - 1],
    'o' => (object) ['a' => "t\n"],
];
