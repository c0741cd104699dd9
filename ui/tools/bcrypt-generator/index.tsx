import { BcryptGenerator } from './BcryptGenerator';

export default BcryptGenerator;
