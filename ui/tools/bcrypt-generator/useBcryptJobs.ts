import { useEffect, useRef } from 'react';
import type { KillableWorker } from '../../lib/worker/killableWorker';
import { bcryptJobs, type BcryptAnswer, type BcryptJob } from './bcryptJobs';

/** The view's bcrypt worker, ended when the view closes. */
export function useBcryptJobs(): KillableWorker<BcryptJob, BcryptAnswer> {
  const jobs = useRef<KillableWorker<BcryptJob, BcryptAnswer> | null>(null);
  jobs.current ??= bcryptJobs();
  useEffect(() => {
    const current = jobs.current;
    return () => current?.terminate();
  }, []);
  return jobs.current;
}
