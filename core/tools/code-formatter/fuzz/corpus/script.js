#!/bin/node
let a = 1
x = a / 2 / b; return /ab+c/g.test(`t ${ {a}.a } u`) // c
/* e */ a++
