select a , 'it''s' from #t -- c
/* d */ where $q$ x $q$ = `b`
