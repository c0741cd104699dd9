// The runner's own messages, shown in the tools' notices as they stand.

export const TIMED_OUT =
  'The pattern ran for more than 2 seconds and was stopped. Nested quantifiers such as (a+)+ can backtrack without end. Make the pattern more specific.';

export const WORKER_FAILED = 'The pattern stopped the background matcher unexpectedly. Edit the pattern to try again.';

export const INVALID_PATTERN = 'Invalid pattern: ';
