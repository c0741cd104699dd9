import type { FaqItem } from '../../widgets';

export const NUMBER_BASE_FAQ: readonly FaqItem[] = [
  {
    q: 'How does the tool pick the input base?',
    a: 'In Auto mode, a 0x prefix means hex, 0o means octal, and 0b means binary. Plain digits are decimal. Digits with the letters A to F are hex. Select a base to override the guess.',
  },
  {
    q: 'Can I paste numbers with separators?',
    a: 'Yes. The tool ignores underscores and spaces, so 1_000_000 and 1111 0000 both work. A leading minus sign makes the number negative.',
  },
  {
    q: 'Are large numbers exact?',
    a: 'Yes. Numbers of any length convert without losing a digit, because the tool works with exact arbitrary-precision integers rather than floating-point numbers.',
  },
  {
    q: 'What does Group digits do?',
    a: 'It adds spaces between groups of 4 binary or hex digits and 3 octal or decimal digits. The copy buttons always copy the digits without spaces.',
  },
  {
    q: 'What does the fixed width section show?',
    a: 'It shows the number as an 8, 16, 32, or 64-bit integer. Negative numbers use two\'s complement. A large unsigned value also shows its signed meaning, so 0xFFFFFFFF reads as -1 in 32 bits.',
  },
  {
    q: 'Can I type an expression?',
    a: 'Yes. Type something like 0xff + 0b1010 * 3 or (1 << 12) - 1. The operators are + - * / % ** & | ^ ~ << >> >>>. They follow the usual precedence of C-family languages, and parentheses change the order.',
  },
  {
    q: 'What are the rules for expressions?',
    a: 'The tool uses integers only. Division rounds toward zero, and division by zero is an error. >>> shifts in zeros at the selected bit width. Write (-2) ** 2 or -(2 ** 2), because -2 ** 2 is not clear. Results larger than 4096 bits are an error. In an expression, use underscores as digit separators, not spaces.',
  },
  {
    q: 'How do I use the bit grid?',
    a: 'Click a bit to set or clear it. The number changes to match. The grid uses the selected width. It also shows the number of set bits, the highest and lowest set bit, and the value with the byte order reversed.',
  },
  {
    q: 'How do I convert a Roman numeral?',
    a: 'Select Roman as the input base, then type the numeral in upper or lower case. The tool accepts only the standard form, so it rejects IIII, VX, and IC. Roman input needs its own selector because letters such as C, D, and CD are also hex digits. The Roman output shows for values from 1 to 3999.',
  },
  {
    q: 'What is a custom base?',
    a: 'A custom base is any base from 2 to 36. Digits above 9 use the letters A to Z. Base 36 is common for short IDs.',
  },
];
